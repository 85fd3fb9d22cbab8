// What a screen reader finds: every control and picture of every page has a name, a
// lad's name says who and where he is, and the match is spoken as it happens.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include "support/PageFixture.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/widgets/SlotLabel.h"

namespace {

using Accessibility = PageTest;

// Buttons, lists, pictures and alerts always need a name; any other role needs one only when it
// can take focus.
bool needsAName(const QAccessibleInterface* node) {
    switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::ComboBox:
        case QAccessible::Graphic:
        case QAccessible::AlertMessage:
            return true;
        default:
            return node->state().focusable;
    }
}

// Every node under the page that a screen reader would present, and what is missing.
void walk(QAccessibleInterface* node, QStringList& nameless, int& named) {
    // Recurses depth first and skips null and invisible children together with everything under
    // them. A nameless node is listed as objectName/role number so the failure points at it.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        if (needsAName(child)) {
            if (child->text(QAccessible::Name).trimmed().isEmpty()) {
                nameless << child->object()->objectName() + QLatin1Char('/') +
                                QString::number(child->role());
            } else {
                ++named;
            }
        }
        walk(child, nameless, named);
    }
}

TEST_F(Accessibility, EveryControlAndPictureOfEveryPageHasAName) {
    startAtMainMenu();
    // Set before the walk, so every page is visited with an unavailable lad and a chosen trialist
    // in the state.
    test.state().squad[4].unavailable = true;
    test.state().chosenTrialist = 1;
    // Every screen must have no nameless node and at least one named one, so a page whose walk
    // finds nothing also fails.
    for (int s = 0; s < kScreenCount; ++s) {
        const auto screen = static_cast<Screen>(s);
        navigator.go(screen);
        QStringList nameless;
        int named = 0;
        walk(QAccessible::queryAccessibleInterface(page(screen)), nameless, named);
        EXPECT_TRUE(nameless.isEmpty()) << page(screen)->windowTitle().toStdString() << ": "
                                        << nameless.join(QStringLiteral(", ")).toStdString();
        EXPECT_GT(named, 0) << page(screen)->windowTitle().toStdString();
    }
}

TEST_F(Accessibility, ALadsNameSaysWhoAndWhereHeIs) {
    startAtMainMenu();
    test.state().squad[3].unavailable = true;
    navigator.go(Screen::Squad);
    // Slot 3 is unavailable, slot 8 a substitute and slot 12 a reserve, so each case checks the
    // wording for one state.
    const struct {
        int slot;
        const char* spoken;
    } cases[] = {
        {3, "Slot 3, Harry Pickersgill, defender, starting six, cannot play this week"},
        {8, "Slot 8, Mohammed Iqbal, midfielder, substitute"},
        {12, "Slot 12, Dylan Featherstone, forward, reserve"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* lad = QAccessible::queryAccessibleInterface(
            control<SlotLabel>(Screen::Squad, QStringLiteral("name%1").arg(c.slot)));
        EXPECT_EQ(lad->text(QAccessible::Name), QString::fromLatin1(c.spoken));
        EXPECT_EQ(lad->role(), QAccessible::Button);
        EXPECT_TRUE(lad->state().focusable);
    }
    // Pressed through the screen reader, a name is picked up like Space picks it up.
    QAccessibleInterface* lad =
        QAccessible::queryAccessibleInterface(control<SlotLabel>(Screen::Squad, "name5"));
    // A press through the accessibility action must leave the label in the pressed state.
    lad->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(lad->state().pressed);
}

TEST_F(Accessibility, ListsAreNamedByTheirHeadingsAndProspectsCountTheStars) {
    startAtMainMenu();
    navigator.go(Screen::TeamTalk);
    // A screen reader names a list by the label that labels it.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(control<QComboBox>(Screen::TeamTalk, "tacklingList"));
    // The label relation must give exactly one labelling widget, whose name is the list's heading.
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Tackling");
    EXPECT_EQ(list->text(QAccessible::Value), "Controlled");
    navigator.go(Screen::SquadStatistics);
    const std::string& picture = test.state().squad[1].prospectsPicture;
    // Slot 1's picture must be prospects4.png for the expected "4 of 5 stars" to hold.
    ASSERT_EQ(picture, "prospects4.png");
    EXPECT_EQ(control<QLabel>(Screen::SquadStatistics, "prospects1")->accessibleName(),
              QString::fromStdString(test.state().squad[1].name) + ": 4 of 5 stars");
}

// The commentary, the phases and every goal are told to the screen reader the moment
// they change, and the score can be read from the scoreboard at any time.
std::vector<std::pair<QAccessible::Event, QString>>* g_events = nullptr;

// Qt calls this for every accessibility update. Only events from the object named "announcer" are
// kept, and only while g_events points at a test's vector.
void recordEvent(QAccessibleEvent* event) {
    if (g_events != nullptr && event->accessibleInterface() != nullptr &&
        event->object()->objectName() == QLatin1String("announcer")) {
        g_events->emplace_back(event->type(),
                               event->accessibleInterface()->text(QAccessible::Name));
    }
}

TEST_F(Accessibility, TheMatchIsSpokenAsItHappens) {
    std::vector<std::pair<QAccessible::Event, QString>> events;
    // The update handler is a plain function, so the test's vector reaches it through the global.
    g_events = &events;
    QAccessible::installUpdateHandler(recordEvent);
    // As when a screen reader is listening.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);

    startAtMainMenu();
    click(Screen::MainMenu, "sundayMorningButton");
    click(Screen::LineUp, "continueButton");
    click(Screen::Match, "goButton");
    const Match& match = matchPage()->match();
    QStringList spoken;
    int goals = 0;
    // Ticks the match one second at a time, pressing Go at each break, and compares the goals and
    // commentary after every tick with the events that tick raised.
    while (!match.isOver()) {
        if (!match.isRunning()) {
            click(Screen::Match, "goButton");
        }
        const std::string before = match.view().commentary;
        const int goalsBefore = test.state().homeGoals + test.state().awayGoals;
        // Cleared before each tick, so events.back() is the last announcement of this tick.
        events.clear();
        matchPage()->tick();
        const MatchView now = match.view();
        // A goal's announcement is the score and then the scorer, joined by ". ". It is checked
        // first, so a tick with a goal is not added to the spoken lines.
        if (test.state().homeGoals + test.state().awayGoals != goalsBefore) {
            ++goals;
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events.back().second,
                      QString::fromStdString(now.score + ". " + now.lastScorer));
        } else if (now.commentary != before && !now.commentary.empty()) {
            ASSERT_FALSE(events.empty()) << now.commentary;
            EXPECT_EQ(events.back().second, QString::fromStdString(now.commentary));
            spoken << events.back().second;
        }
    }
    // The handler, the active flag and the global are reset so that later tests never record into
    // this test's vector after it is gone.
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    g_events = nullptr;

    EXPECT_TRUE(spoken.contains("HALF TIME, CLICK CONTINUE"));
    EXPECT_TRUE(spoken.contains("FULL TIME, CLICK CONTINUE"));
    EXPECT_GT(spoken.size(), 4);
    // Every goal in the final score must have been announced in the tick it was scored.
    EXPECT_EQ(goals, test.state().homeGoals + test.state().awayGoals);

    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(control(Screen::Match, "scoreboard"));
    // The scoreboard's name joins the score and the clock with a comma.
    EXPECT_EQ(board->text(QAccessible::Name),
              QString::fromStdString(match.view().score + ", " + match.view().clock));
    EXPECT_TRUE(board->state().focusable);
}

}  // namespace
