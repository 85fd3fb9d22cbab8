#include "app/PageSet.h"

#include "core/game/TitleScreen.h"
#include "ui/HelpPage.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/SettingsMenu.h"
#include "ui/screens/game/MainMenuPage.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/league/AfterMatchReportPage.h"
#include "ui/screens/league/EndOfSeasonPage.h"
#include "ui/screens/league/FixtureListPage.h"
#include "ui/screens/league/LeagueTablePage.h"
#include "ui/screens/league/MidweekNewsPage.h"
#include "ui/screens/league/PastSeasonsPage.h"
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

PageSet::PageSet(Game& game, Navigator& navigator, GameSettings& settings, const QString& dataPath)
    : m_navigator(navigator), m_window(std::make_unique<MainWindow>(navigator)) {
    MainWindow* window = m_window.get();
    navigator.setShowPage([window](Page* page) { window->showPage(page); });
    m_dialogs.setWindow(window);
    ui::fillSettingsMenu(window->settingsMenu(), settings);

    const PageContext context{game, navigator, m_dialogs, dataPath};
    m_titlePage = new TitlePage(context);
    auto* end = new EndOfSeasonPage(context);
    Page* const pages[] = {m_titlePage,
                           new MainMenuPage(context),
                           new SquadPage(context),
                           new PlayerProfilePage(context),
                           new TeamTalkPage(context),
                           new SquadStatisticsPage(context),
                           new TrialistsPage(context),
                           new ReleasePage(context),
                           new LineUpPage(context),
                           new ScoutingLetterPage(context),
                           new ClubDirectoryPage(context),
                           new OppositionSquadPage(context),
                           new MatchPage(context, settings),
                           new AfterMatchReportPage(context),
                           new RoundResultsPage(context),
                           new MidweekNewsPage(context),
                           new LeagueTablePage(context),
                           new FixtureListPage(context),
                           new PastSeasonsPage(context),
                           end};
    for (Page* page : pages) {
        window->addPage(page);
    }
    QObject::connect(end, &EndOfSeasonPage::newSeasonChosen, m_titlePage, &TitlePage::beginNewGame);
    QObject::connect(window, &MainWindow::newSeasonChosen, window, [this] {
        if (m_dialogs.confirm({QString::fromLatin1(kNewSeasonQuestion),
                               QStringLiteral("New Season"), QStringLiteral("Cancel")})) {
            beginNewSeason();
        }
    });

    m_helpPage = new HelpPage;
    QObject::connect(window, &MainWindow::howToPlayChosen, window,
                     [this] { m_window->showAside(m_helpPage); });
    QObject::connect(m_helpPage, &HelpPage::closed, window, &MainWindow::showCurrentPage);
    window->showAside(m_helpPage);  // built in its place, then the title page in front
}

PageSet::~PageSet() = default;

void PageSet::beginNewSeason() {
    m_navigator.go(Screen::TitlePage);
    m_titlePage->beginNewGame();
}
