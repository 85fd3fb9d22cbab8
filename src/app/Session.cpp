/*
 * Ties one run together: the navigator, the save store, the page set and the season keeper. The
 * keeper is told of each screen arrived at, of a new season being ready and of the window closing.
 * start puts the title page up and, once it is drawn, resumes the kept season or begins a new one.
 */
#include "app/Session.h"

#include "core/save/KeptSeason.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"
#include "ui/screens/game/TitlePage.h"

// Members are built in declaration order, so the navigator and the store exist before the pages
// and the keeper take them; the keeper also needs the pages' dialogs, so it comes last.
Session::Session(Game& game, GameSettings& settings, const QString& dataPath, SaveStore store)
    : m_game(game),
      m_store(std::move(store)),
      m_pages(std::make_unique<PageSet>(game, m_navigator, settings, dataPath)),
      m_keeper(std::make_unique<SeasonKeeper>(game, m_store, m_pages->dialogs())) {
    SeasonKeeper* keeper = m_keeper.get();
    m_navigator.whenArrived([keeper](Screen screen) { keeper->arrived(screen); });
    QObject::connect(m_pages->titlePage(), &TitlePage::newSeasonReady, m_pages->window(),
                     [keeper] { keeper->newSeasonReady(); });
    QObject::connect(m_pages->window(), &MainWindow::closing, m_pages->window(), [this] {
        m_pages->titlePage()->announceNewSeason();
        // Nothing is passed to the keeper when no page is current.
        if (const Page* page = m_navigator.current()) {
            m_keeper->closing(page->screen());
        }
    });
}

void Session::start() {
    // Nothing is read before the title page's first frame.
    m_navigator.go(Screen::TitlePage);
    m_pages->titlePage()->startWhenDrawn([this] {
        if (!resumeKeptSeason()) {
            m_pages->beginNewSeason();
        }
    });
}

bool Session::resumeKeptSeason() {
    // A missing file is not an error: the caller begins a new season without any message.
    if (!m_store.exists()) {
        return false;
    }
    try {
        const save::SavedSeason saved = m_store.load();
        save::resumeSeason(m_game, saved);
        m_pages->titlePage()->offerKeptSeason(saved.resumeAt);
        return true;
    } catch (const save::Error& error) {
        // Only save::Error is caught here. An empty name from setAside means the file stayed in
        // place, and the message says so; if the file was moved, the error text is followed by a
        // blank line and then "A new season begins. The old file has been kept as" with its new
        // name.
        const QString aside = m_store.setAside();
        QString message =
            QString::fromStdString(error.what()) + QStringLiteral("\n\nA new season begins. ");
        message += aside.isEmpty() ? QStringLiteral(
                                         "The file %1 could not be moved aside, so this season "
                                         "will not be kept until it is moved or removed.")
                                         .arg(m_store.path())
                                   : QStringLiteral("The old file has been kept as %1.").arg(aside);
        m_pages->dialogs().tell(QStringLiteral("Saved season not read"), message);
        return false;
    }
}
