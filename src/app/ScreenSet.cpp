/*
 * Builds every window of the game up front, in one fixed order, and owns them all for as long as
 * the set lives. Each window gets the game and the navigator, and only the title page window also
 * gets the data path. A raw pointer to the title page window is kept, so it can be reached without
 * searching the list.
 */
#include "app/ScreenSet.h"

#include "game/MainMenuWindow.h"
#include "game/TitlepageWindow.h"
#include "league/AfterMatchReportWindow.h"
#include "league/EndOfSeasonWindow.h"
#include "league/FixtureListWindow.h"
#include "league/LeagueTableWindow.h"
#include "league/MidweekNewsWindow.h"
#include "league/RoundResultsWindow.h"
#include "match/MatchWindow.h"
#include "prematch/ClubDetailsWindow.h"
#include "prematch/ClubinfoWindow.h"
#include "prematch/LineupWindow.h"
#include "prematch/MatchInfoWindow.h"
#include "squad/PlayerProfileWindow.h"
#include "squad/ReleaseScreenWindow.h"
#include "squad/SquadScreenWindow.h"
#include "squad/SquadStatsWindow.h"
#include "squad/TeamTalkWindow.h"
#include "squad/TrialistsWindow.h"

ScreenSet::ScreenSet(Game& game, Navigator& navigator, const QString& dataPath) {
    auto titlepage = std::make_unique<TitlepageWindow>(game, navigator, dataPath);
    // The pointer is taken before the move: afterwards the local unique_ptr is empty, but the
    // window itself stays where it is, now owned by m_windows.
    m_titlepage = titlepage.get();
    m_windows.push_back(std::move(titlepage));
    m_windows.push_back(std::make_unique<MainMenuWindow>(game, navigator));
    m_windows.push_back(std::make_unique<LineupWindow>(game, navigator));
    m_windows.push_back(std::make_unique<MatchInfoWindow>(game, navigator));
    m_windows.push_back(std::make_unique<ClubDetailsWindow>(game, navigator));
    m_windows.push_back(std::make_unique<ClubinfoWindow>(game, navigator));
    m_windows.push_back(std::make_unique<MatchWindow>(game, navigator));
    m_windows.push_back(std::make_unique<SquadScreenWindow>(game, navigator));
    m_windows.push_back(std::make_unique<PlayerProfileWindow>(game, navigator));
    m_windows.push_back(std::make_unique<TeamTalkWindow>(game, navigator));
    m_windows.push_back(std::make_unique<SquadStatsWindow>(game, navigator));
    m_windows.push_back(std::make_unique<TrialistsWindow>(game, navigator));
    m_windows.push_back(std::make_unique<ReleaseScreenWindow>(game, navigator));
    m_windows.push_back(std::make_unique<AfterMatchReportWindow>(game, navigator));
    m_windows.push_back(std::make_unique<RoundResultsWindow>(game, navigator));
    m_windows.push_back(std::make_unique<MidweekNewsWindow>(game, navigator));
    m_windows.push_back(std::make_unique<LeagueTableWindow>(game, navigator));
    m_windows.push_back(std::make_unique<FixtureListWindow>(game, navigator));
    m_windows.push_back(std::make_unique<EndOfSeasonWindow>(game, navigator));
}

// Defined here, after every window's header is included, because deleting the windows through the
// vector's unique_ptrs needs types that the header only declares.
ScreenSet::~ScreenSet() = default;
