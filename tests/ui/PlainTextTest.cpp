// What the squad data file says is shown as it stands: a name that looks like markup
// is not read as markup, and keeps its blanks.
#include <QLabel>

#include "support/PageFixture.h"

namespace {

using PlainText = PageTest;

TEST_F(PlainText, NamesFromTheSquadDataAreNeverReadAsMarkup) {
    startAtMainMenu();
    const std::string markup = "<i>Billy</i> <b>&amp;</b>";
    test.state().squad[1].name = markup;
    test.state().trialists[test.state().trialistOffers[1]].name = markup;
    test.state().chosenTrialist = test.state().trialistOffers[1];
    test.state().profileSlot = 1;

    const QString shown = QString::fromStdString(markup);
    const struct {
        Screen screen;
        const char* label;
        QString text;
    } cases[] = {
        {Screen::Squad, "name1", QLatin1Char(' ') + shown},
        {Screen::PlayerProfile, "name", QLatin1Char(' ') + shown},
        {Screen::SquadStatistics, "name1", shown},
        {Screen::Trialists, "name1", shown},
        {Screen::Release, "name1", QLatin1Char(' ') + shown},
        {Screen::Release, "signing",
         QStringLiteral("Signing ") + shown + QStringLiteral(": who makes room for him?")},
    };
    for (const auto& c : cases) {
        navigator.go(c.screen);
        auto* label = control<QLabel>(c.screen, QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text) << c.label;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.label;
    }
}

// Every label of every page that shows words shows them as plain text.
TEST_F(PlainText, NoLabelOfAnyPageReadsMarkup) {
    startAtMainMenu();
    for (int s = 0; s < kScreenCount; ++s) {
        const auto screen = static_cast<Screen>(s);
        navigator.go(screen);
        for (const QLabel* label : page(screen)->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText)
                    << s << " " << label->objectName().toStdString();
            }
        }
    }
}

}  // namespace
