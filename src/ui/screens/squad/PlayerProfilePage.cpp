/*
 * Builds a player's profile card: name, portrait, a details grid, a divider, a ratings grid and a
 * mood line, with Continue below. addFields creates a prompt label and a value label for each
 * field, names them from a fixed table, and returns the value labels in order. The constructor
 * takes the prompts from a single view at build time. After that, showView only sets the values by
 * position, together with the name, the portrait and the mood. The value lists and the view's
 * field lists must therefore keep the same order.
 */
#include "ui/screens/squad/PlayerProfilePage.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Glossary.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

namespace {

const QSize kPortraitSize(120, 150);
// This is passed to addFields as gapAfter, so a spacer row goes in before field index 4, the first
// of the season figures.
constexpr int kPersonalFields = 4;  // age, birthplace, position, nickname; then the season

// The value labels' names, in the order the profile lists the fields.
const char* const kDetailNames[] = {"ageValue",      "birthplaceValue",    "positionValue",
                                    "nicknameValue", "playedValue",        "scoredValue",
                                    "assistsValue",  "averageRatingValue", "manOfTheMatchValue"};
const char* const kRatingNames[] = {"speedValue",    "agilityValue",  "staminaValue",
                                    "hardnessValue", "tacklingValue", "keepingValue",
                                    "shootingValue", "passingValue",  "headingValue",
                                    "skillValue",    "bottleValue",   "influenceValue"};

// Adds prompt and value labels to a two-column grid; returns the value labels.
template <std::size_t N>
std::vector<QLabel*> addFields(QGridLayout* grid, const std::vector<ProfileField>& fields,
                               const char* const (&names)[N], int gapAfter, QWidget* parent) {
    // The loop stops at whichever is shorter, the name table or the fields. Extra fields get no
    // labels, and unused names are skipped.
    std::vector<QLabel*> values;
    int gridRow = 0;
    for (std::size_t i = 0; i < N && i < fields.size(); ++i) {
        // At the gap, an empty row 10 pixels high is inserted and gridRow advances. From then on,
        // each field sits one grid row below its index: with gapAfter 4, field 4 lands on grid row
        // 5. Passing -1 never matches, so no gap is added.
        if (static_cast<int>(i) == gapAfter) {
            grid->setRowMinimumHeight(gridRow++, 10);
        }
        QString name = QString::fromLatin1(names[i]);
        QLabel* prompt = ui::plainLabel(
            parent, QString(name).replace(QStringLiteral("Value"), QStringLiteral("Prompt")),
            ui::toQt(fields[i].prompt));
        ui::setLook(prompt, "prompt");
        // The tooltip is looked up in the glossary by the prompt's own text.
        prompt->setToolTip(ui::meaningOf(prompt->text()));
        QLabel* value = ui::plainLabel(parent, name);
        QFont font = value->font();
        font.setBold(true);
        value->setFont(font);
        grid->addWidget(prompt, gridRow, 0);
        grid->addWidget(value, gridRow, 1);
        ++gridRow;
        values.push_back(value);
    }
    // Both columns keep the same line spacing, whatever their length.
    grid->setRowStretch(gridRow, 1);
    // Only the value column stretches, so the prompts keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    return values;
}

}  // namespace

PlayerProfilePage::PlayerProfilePage(const PageContext& context)
    : Page(context, Screen::PlayerProfile, QStringLiteral("Player Statistics")),
      m_profile(context.game) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    ui::setLook(card, "card");

    m_name = ui::plainLabel(card, QStringLiteral("name"));
    m_name->setFont(ui::headingFont(20));

    m_picture = new QLabel(card);
    m_picture->setObjectName(QStringLiteral("portrait"));
    m_picture->setAccessibleName(QStringLiteral("Portrait"));
    m_picture->setFixedSize(kPortraitSize);

    m_mood = ui::plainLabel(card, QStringLiteral("mood"));
    m_mood->setAlignment(Qt::AlignCenter);
    m_mood->setWordWrap(true);
    m_mood->setMinimumHeight(40);
    m_mood->setContentsMargins(8, 6, 8, 6);
    // The mood line is painted with the Substitute band.
    ui::paintRow(m_mood, RowRole::Substitute);
    QFont moodFont = m_mood->font();
    moodFont.setItalic(true);
    // The font is set 10% larger than the label's default point size.
    moodFont.setPointSizeF(moodFont.pointSizeF() * 1.1);
    m_mood->setFont(moodFont);

    // The prompts are the same for every lad: the first view gives them.
    const ProfileView prompts = m_profile.view();
    auto* details = new QGridLayout;
    auto* ratings = new QGridLayout;
    m_details = addFields(details, prompts.details, kDetailNames, kPersonalFields, card);
    m_ratings = addFields(ratings, prompts.ratings, kRatingNames, -1, card);
    // The minimum width is applied to the detail values only; the ratings values keep their
    // natural width.
    for (QLabel* value : m_details) {
        value->setMinimumWidth(140);
    }

    auto* divider = new QFrame(card);
    divider->setFrameShape(QFrame::VLine);
    ui::setLook(divider, "divider");

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(m_picture, 0, Qt::AlignTop);
    body->addLayout(details, 1);
    body->addWidget(divider);
    body->addLayout(ratings, 1);

    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(18, 14, 18, 16);
    cardLayout->setSpacing(12);
    cardLayout->addWidget(m_name);
    cardLayout->addLayout(body);
    cardLayout->addWidget(m_mood);

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"), 170);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(card, 1);
    layout->addWidget(cont, 0, Qt::AlignHCenter);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_profile.pressContinue()); });
}

void PlayerProfilePage::showView() {
    const ProfileView view = m_profile.view();
    m_name->setText(ui::toQt(view.name));
    // Each loop stops at the shorter of the labels and the view's fields, so a view with fewer
    // fields leaves the remaining labels unchanged.
    for (std::size_t i = 0; i < m_details.size() && i < view.details.size(); ++i) {
        m_details[i]->setText(ui::toQt(view.details[i].value));
    }
    for (std::size_t i = 0; i < m_ratings.size() && i < view.ratings.size(); ++i) {
        m_ratings[i]->setText(ui::toQt(view.ratings[i].value));
    }
    ui::showPicture(m_picture, dataPath(), view.picture, kPortraitSize);
    m_picture->setAccessibleName(QStringLiteral("Portrait of") + ui::toQt(view.name));
    m_mood->setText(ui::toQt(view.mood));
}
