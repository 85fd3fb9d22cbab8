/*
 * Builds the game's window with the title page in it at once, and gives the navigator one builder
 * per other screen, which makes that page and adds it to the window when it is first needed. The
 * navigator shows every page through the window. Every page gets the same context of game,
 * navigator, dialogs and data path. The window's New Season command asks first and then goes back
 * to the title page to set a new game up, and How to Play shows the help page through showAside.
 */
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
    // From here on, the navigator puts each page it goes to into this window rather than showing
    // it itself.
    navigator.setShowPage([window](Page* page) { window->showPage(page); });
    // Dialogs learns the window before any page is made, since each page's context is given
    // m_dialogs.
    m_dialogs.setWindow(window);
    ui::fillSettingsMenu(window->settingsMenu(), settings);

    const PageContext context{game, navigator, m_dialogs, dataPath};
    // Only the title page is made now: Session connects to it and goes to it at start, before any
    // builder has run.
    m_titlePage = new TitlePage(context);
    window->addPage(m_titlePage);

    // Every other page is built on its first visit.
    const auto later = [&navigator, window](Screen screen, std::function<Page*()> build) {
        // Each builder adds its page to the window before handing it back, so the navigator only
        // receives pages the window already holds.
        navigator.setBuilder(screen, [window, build = std::move(build)] {
            Page* page = build();
            window->addPage(page);
            return page;
        });
    };
    later(Screen::MainMenu, [context] { return new MainMenuPage(context); });
    later(Screen::Squad, [context] { return new SquadPage(context); });
    later(Screen::PlayerProfile, [context] { return new PlayerProfilePage(context); });
    later(Screen::TeamTalk, [context] { return new TeamTalkPage(context); });
    later(Screen::SquadStatistics, [context] { return new SquadStatisticsPage(context); });
    later(Screen::Trialists, [context] { return new TrialistsPage(context); });
    later(Screen::Release, [context] { return new ReleasePage(context); });
    later(Screen::LineUp, [context] { return new LineUpPage(context); });
    later(Screen::ScoutingLetter, [context] { return new ScoutingLetterPage(context); });
    later(Screen::ClubDirectory, [context] { return new ClubDirectoryPage(context); });
    later(Screen::OppositionSquad, [context] { return new OppositionSquadPage(context); });
    // Only the match page also takes the settings, and they are captured by reference, so
    // GameSettings must outlive the navigator's builders.
    later(Screen::Match, [context, &settings] { return new MatchPage(context, settings); });
    later(Screen::AfterMatchReport, [context] { return new AfterMatchReportPage(context); });
    later(Screen::RoundResults, [context] { return new RoundResultsPage(context); });
    later(Screen::MidweekNews, [context] { return new MidweekNewsPage(context); });
    later(Screen::LeagueTable, [context] { return new LeagueTablePage(context); });
    later(Screen::FixtureList, [context] { return new FixtureListPage(context); });
    later(Screen::PastSeasons, [context] { return new PastSeasonsPage(context); });
    // Captures this to reach m_titlePage, which exists by then because it is made above; choosing
    // a new season on the end-of-season page starts a new game on the title page.
    later(Screen::EndOfSeason, [this, context] {
        auto* end = new EndOfSeasonPage(context);
        QObject::connect(end, &EndOfSeasonPage::newSeasonChosen, m_titlePage,
                         &TitlePage::beginNewGame);
        return end;
    });

    // Only a confirmed answer begins the new season; Cancel leaves the game where it is.
    QObject::connect(window, &MainWindow::newSeasonChosen, window, [this] {
        if (m_dialogs.confirm({QString::fromLatin1(kNewSeasonQuestion),
                               QStringLiteral("New Season"), QStringLiteral("Cancel")})) {
            beginNewSeason();
        }
    });
    QObject::connect(window, &MainWindow::howToPlayChosen, window,
                     [this] { m_window->showAside(helpPage()); });
}

// The page is made and connected on the first call only, so later calls neither build a second
// page nor connect closed twice; closing it brings the window back to the current page.
HelpPage* PageSet::helpPage() {
    if (m_helpPage == nullptr) {
        m_helpPage = new HelpPage;
        QObject::connect(m_helpPage, &HelpPage::closed, m_window.get(),
                         &MainWindow::showCurrentPage);
    }
    return m_helpPage;
}

// Defined here, where MainWindow is a complete type, so that m_window's unique_ptr can delete it;
// the header only declares the class.
PageSet::~PageSet() = default;

// The title page is gone to first, so the new game is set up on the page the player is looking at.
void PageSet::beginNewSeason() {
    m_navigator.go(Screen::TitlePage);
    m_titlePage->beginNewGame();
}
