/*
 * Builds the main window: a stack of pages, each wrapped in a frame that centres it, under the
 * Game, Settings and Help menus. Pages are added once with addPage and shown with showPage.
 * showAside shows some other widget, such as help, in the same stack, and showCurrentPage returns
 * to the remembered page. The window's geometry goes to QSettings on close and is restored from
 * there. Closing the window tells the navigator to end the program.
 */
#include "ui/MainWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <algorithm>

#include "core/game/Version.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/PressGuard.h"
#include "ui/WindowPlace.h"

namespace {

// A page keeps a comfortable size on a big screen and stays in the middle of it.
const QSize kComfortable(1200, 780);

// saveGeometry's bytes are stored under this key, and restorePlace reads the same key back.
const QString kGeometryKey = QStringLiteral("window/geometry");

}  // namespace

MainWindow::MainWindow(Navigator& navigator) : m_navigator(navigator) {
    setObjectName(QStringLiteral("mainWindow"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("pages"));
    setCentralWidget(m_stack);
    // The guard is a child of the stack and is deleted with it; it hears of every change of
    // current page.
    auto* guard = new PressGuard(m_stack);
    connect(m_stack, &QStackedWidget::currentChanged, guard, [guard] { guard->pageChanged(); });
    setMinimumSize(minimumWindowSize(QGuiApplication::primaryScreen()));
    buildMenus();
}

void MainWindow::buildMenus() {
    // The mnemonic letters G, E and H match kTakenByTheMenu in Keyboard.cpp, which keeps pages
    // from reusing them.
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("gameMenu"));
    QAction* newSeason = game->addAction(QStringLiteral("&New Season"));
    newSeason->setObjectName(QStringLiteral("newSeasonAction"));
    newSeason->setShortcut(QKeySequence::New);
    connect(newSeason, &QAction::triggered, this, &MainWindow::newSeasonChosen);
    game->addSeparator();
    QAction* quit = game->addAction(QStringLiteral("&Quit"));
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    // Quit closes the window, which runs closeEvent, so the place is saved and the program ends.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    m_settingsMenu = menuBar()->addMenu(QStringLiteral("S&ettings"));
    m_settingsMenu->setObjectName(QStringLiteral("settingsMenu"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction* howToPlay = help->addAction(QStringLiteral("&How to Play"));
    howToPlay->setObjectName(QStringLiteral("howToPlayAction"));
    howToPlay->setShortcut(QKeySequence::HelpContents);
    // Application-wide context lets the help key work whichever window has focus.
    howToPlay->setShortcutContext(Qt::ApplicationShortcut);
    connect(howToPlay, &QAction::triggered, this, &MainWindow::howToPlayChosen);
    QAction* about = help->addAction(QStringLiteral("&About Mudlarks"));
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::showAbout() {
    QMessageBox::about(
        this, QStringLiteral("About Mudlarks"),
        QStringLiteral("<h3>Mudlarks %1</h3>"
                       "<p>A football-management game for a children's six-a-side club.</p>"
                       "<p>Free software under the MIT licence.</p>"
                       "<p>Every picture was drawn by the game's own art program "
                       "(tools/art) and every sound made by its sound program "
                       "(tools/sound).</p>")
            .arg(QString::fromLatin1(kGameVersion)));
}

void MainWindow::addPage(Page* page) {
    wrapPage(page);
}

void MainWindow::wrapPage(QWidget* widget) {
    // The page grows with the window up to a comfortable size, then stays centred.
    auto* frame = new QWidget(m_stack);
    frame->setObjectName(widget->objectName() + QStringLiteral("Frame"));
    widget->setMaximumSize(kComfortable);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 1, 1);
    // The outer rows and columns stretch 1 against the middle's 1000, so the page takes nearly all
    // spare space. Once it reaches kComfortable, the margins split the rest evenly and the page
    // stays centred.
    for (const int outer : {0, 2}) {
        layout->setRowStretch(outer, 1);
        layout->setColumnStretch(outer, 1);
    }
    layout->setRowStretch(1, 1000);
    layout->setColumnStretch(1, 1000);
    m_stack->addWidget(frame);
}

void MainWindow::showPage(Page* page) {
    m_page = page;
    showCurrentPage();
}

void MainWindow::showAside(QWidget* widget) {
    // A widget already framed in this stack is reused, so repeated calls add no more frames.
    if (widget->parentWidget() == nullptr || widget->parentWidget()->parentWidget() != m_stack) {
        wrapPage(widget);
    }
    // The frame, not the widget itself, is the stack's page.
    m_stack->setCurrentWidget(widget->parentWidget());
    setWindowTitle(widget->windowTitle() + QStringLiteral(" — Mudlarks"));
}

void MainWindow::showCurrentPage() {
    // Without a page set by showPage there is nothing to return to.
    if (m_page == nullptr) {
        return;
    }
    m_stack->setCurrentWidget(m_page->parentWidget());
    setWindowTitle(m_page->windowTitle() + QStringLiteral(" — Mudlarks"));
    m_page->focusFirst();
}

void MainWindow::restorePlace() {
    QSettings settings;
    const QByteArray saved = settings.value(kGeometryKey).toByteArray();
    // With no saved bytes, or bytes restoreGeometry rejects, the window takes a fresh place on its
    // current screen.
    if (saved.isEmpty() || !restoreGeometry(saved)) {
        setGeometry(firstPlace(screen()));
        return;
    }
    // The restored place is checked against the screens attached now.
    setGeometry(keptOnScreen(geometry(), QGuiApplication::screens()));
}

void MainWindow::savePlace() const {
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Saved before closing is emitted and before the navigator ends the program, so the place is
    // stored first.
    savePlace();
    emit closing();
    event->accept();
    m_navigator.endProgram();
}
