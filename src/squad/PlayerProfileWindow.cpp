/*
 * Shows one lad's profile as a white card. The card holds a portrait, a column of details and
 * season figures, a divider, a column of twelve ratings, a name heading and a mood line. The
 * PlayerProfile member builds the text. Its first view, made in its constructor, already holds
 * every prompt, so the constructor here creates one prompt and one value label per field from it.
 * fill has the profile rebuilt, copies the values into those labels through apply, and then widens
 * the window if the new text needs more room.
 */
#include "squad/PlayerProfileWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// The portrait's fixed size, which is also the size the picture is scaled to.
const QSize kPortraitSize(120, 150);
// Passed as gapAfter, this puts a 10-pixel empty row between the nickname and the season figures.
constexpr int kPersonalFields = 4;  // age, birthplace, position, nickname; then the season

// Adds the prompt and value labels of the fields to a two-column grid; returns the
// value labels in field order.
std::vector<QLabel*> addFields(QGridLayout* grid, const std::vector<ProfileField>& fields,
                               int gapAfter, QWidget* parent) {
    std::vector<QLabel*> values;
    int gridRow = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The grid row runs ahead of the field index once the gap is added. With gapAfter 4,
        // fields 0 to 3 take rows 0 to 3, row 4 stays empty, and field 4 goes in row 5. A gapAfter
        // of -1 never matches, so no gap is added.
        if (static_cast<int>(i) == gapAfter) {
            grid->setRowMinimumHeight(gridRow++, 10);
        }
        auto* prompt = new QLabel(ui::toQt(fields[i].prompt), parent);
        prompt->setObjectName(ui::toQt(fields[i].promptName));
        prompt->setStyleSheet(QStringLiteral("color: #55604f;"));
        auto* value = new QLabel(parent);
        value->setObjectName(ui::toQt(fields[i].valueName));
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
    // Only the value column takes spare width, so the prompts stay as narrow as their captions.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    return values;
}

}  // namespace

PlayerProfileWindow::PlayerProfileWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Plyinfo, "Plyinfo", QStringLiteral("Player Statistics")),
      m_profile(game) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(
        QStringLiteral("QFrame#card { background-color: white; border: 1px solid #c9c2ad; "
                       "border-radius: 10px; }"));

    m_name = new QLabel(card);
    m_name->setObjectName(QStringLiteral("Infoname"));
    m_name->setFont(ui::headingFont(20));

    m_picture = new QLabel(card);
    m_picture->setObjectName(QStringLiteral("infopic"));
    m_picture->setAccessibleName(QStringLiteral("Portrait"));
    m_picture->setFixedSize(kPortraitSize);

    m_mood = new QLabel(card);
    m_mood->setObjectName(QStringLiteral("infomorale"));
    m_mood->setAlignment(Qt::AlignCenter);
    m_mood->setWordWrap(true);
    m_mood->setMinimumHeight(40);
    m_mood->setContentsMargins(8, 6, 8, 6);
    ui::setBackground(m_mood, colours::LightYellow);
    QFont moodFont = m_mood->font();
    moodFont.setItalic(true);
    moodFont.setPointSizeF(moodFont.pointSizeF() * 1.1);
    m_mood->setFont(moodFont);

    auto* details = new QGridLayout;
    auto* ratings = new QGridLayout;
    // The labels are created from the constructor's view, so there is one label per field,
    // returned in field order; apply relies on that order.
    m_details = addFields(details, m_profile.view().details, kPersonalFields, card);
    m_ratings = addFields(ratings, m_profile.view().ratings, -1, card);
    // A minimum width for the detail values keeps a short birthplace or nickname from making the
    // column collapse.
    for (QLabel* value : m_details) {
        value->setMinimumWidth(140);
    }

    auto* divider = new QFrame(card);
    divider->setFrameShape(QFrame::VLine);
    divider->setStyleSheet(QStringLiteral("color: #d8d2c0;"));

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

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("infobutton"));
    cont->setMinimumSize(170, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(card, 1);
    layout->addWidget(cont, 0, Qt::AlignHCenter);

    // The profile does not change here, so the window navigates straight away without calling
    // apply.
    connect(cont, &QPushButton::clicked, this, [this] { go(m_profile.pressContinue()); });
}

// show picks the lad and draws his mood before apply copies them into the labels.
void PlayerProfileWindow::fill() {
    m_profile.show();
    apply();
    // Lads' details differ in length: grow to fit a longer one rather than cut it off.
    resize(size().expandedTo(sizeHint()));
}

void PlayerProfileWindow::apply() {
    const ProfileView& view = m_profile.view();
    m_name->setText(ui::toQt(view.name));
    // Both loops stop at the shorter of the label list and the field list.
    for (std::size_t i = 0; i < m_details.size() && i < view.details.size(); ++i) {
        m_details[i]->setText(ui::toQt(view.details[i].value));
    }
    for (std::size_t i = 0; i < m_ratings.size() && i < view.ratings.size(); ++i) {
        m_ratings[i]->setText(ui::toQt(view.ratings[i].value));
    }
    ui::showPicture(m_picture, dataPath(), view.picture, kPortraitSize);
    m_mood->setText(ui::toQt(view.mood));
}
