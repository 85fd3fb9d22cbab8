#include "app/PageSet.h"

#include "ui/Page.h"
#include "ui/screens/game/MainMenuPage.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/league/AfterMatchReportPage.h"
#include "ui/screens/league/EndOfSeasonPage.h"
#include "ui/screens/league/FixtureListPage.h"
#include "ui/screens/league/LeagueTablePage.h"
#include "ui/screens/league/MidweekNewsPage.h"
#include "ui/screens/league/RoundResultsPage.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/screens/prematch/ClubDirectoryPage.h"
#include "ui/screens/prematch/LineUpPage.h"
#include "ui/screens/prematch/OppositionSquadPage.h"
#include "ui/screens/prematch/ScoutingLetterPage.h"
#include "ui/screens/squad/PlayerProfilePage.h"
#include "ui/screens/squad/ReleasePage.h"
#include "ui/screens/squad/SquadPage.h"
#include "ui/screens/squad/SquadStatisticsPage.h"
#include "ui/screens/squad/TeamTalkPage.h"
#include "ui/screens/squad/TrialistsPage.h"

PageSet::PageSet(Game& game, Navigator& navigator, const QString& dataPath, int tickMilliseconds) {
    const PageContext context{game, navigator, dataPath};
    auto title = std::make_unique<TitlePage>(context);
    m_titlePage = title.get();
    m_pages.push_back(std::move(title));
    m_pages.push_back(std::make_unique<MainMenuPage>(context));
    m_pages.push_back(std::make_unique<SquadPage>(context));
    m_pages.push_back(std::make_unique<PlayerProfilePage>(context));
    m_pages.push_back(std::make_unique<TeamTalkPage>(context));
    m_pages.push_back(std::make_unique<SquadStatisticsPage>(context));
    m_pages.push_back(std::make_unique<TrialistsPage>(context));
    m_pages.push_back(std::make_unique<ReleasePage>(context));
    m_pages.push_back(std::make_unique<LineUpPage>(context));
    m_pages.push_back(std::make_unique<ScoutingLetterPage>(context));
    m_pages.push_back(std::make_unique<ClubDirectoryPage>(context));
    m_pages.push_back(std::make_unique<OppositionSquadPage>(context));
    m_pages.push_back(std::make_unique<MatchPage>(context, tickMilliseconds));
    m_pages.push_back(std::make_unique<AfterMatchReportPage>(context));
    m_pages.push_back(std::make_unique<RoundResultsPage>(context));
    m_pages.push_back(std::make_unique<MidweekNewsPage>(context));
    m_pages.push_back(std::make_unique<LeagueTablePage>(context));
    m_pages.push_back(std::make_unique<FixtureListPage>(context));
    auto end = std::make_unique<EndOfSeasonPage>(context);
    QObject::connect(end.get(), &EndOfSeasonPage::newSeasonChosen, m_titlePage,
                     &TitlePage::beginNewGame);
    m_pages.push_back(std::move(end));
}

PageSet::~PageSet() = default;
