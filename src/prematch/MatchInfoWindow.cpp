/*
 * Shows the scout's letter as a white paper label holding the opponent's name, a greeting, the
 * report, a fixed sign-off and the scout's portrait, with a Continue button below. The MatchInfo
 * member builds all the text. fill has it rebuild the letter and then copies its view into the
 * labels through apply. The Continue button asks it for the next screen before navigating. The
 * paper takes its size from the layout it holds, so a longer report makes the letter taller.
 */
#include "prematch/MatchInfoWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Colours.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// The portrait's minimum size, which is also the size the picture is shown at in apply.
const QSize kPortrait(120, 150);

// The letter's paper: a label that is sized by the letter written on it.
class Paper final : public QLabel {
  public:
    using QLabel::QLabel;
    // Each size hint comes from the layout installed on the paper, so the label needs a layout
    // before Qt asks for its size. The constructor installs one as soon as the letter's parts
    // exist.
    QSize sizeHint() const override { return layout()->totalSizeHint(); }
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }
};

// The letter is written by hand: an italic serif on white paper.
QFont handwriting(qreal pointSize, bool bold = false) {
    // The font is requested by family name; Qt substitutes another font if that family is not
    // installed.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(pointSize);
    font.setItalic(true);
    font.setBold(bold);
    return font;
}

}  // namespace

MatchInfoWindow::MatchInfoWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::MatchInfo, "MatchInfo",
                 QStringLiteral("Ruzar's Match Report")),
      m_letter(game) {
    // The paper lies behind every other part of the letter.
    auto* paper = new Paper(this);
    // This object name is also the selector in the style sheet below, so the two must be renamed
    // together.
    paper->setObjectName(QStringLiteral("Label1"));
    ui::setBackground(paper, colours::White);
    paper->setFrameShape(QFrame::Box);
    paper->setStyleSheet(
        QStringLiteral("QLabel#Label1 { background-color: white; border: 1px solid #cfc6b0; }"));

    const QString ink = QStringLiteral("color: #1f2a5a;");
    // Every handwritten line gets the same ink colour and plain-text format, so a name from the
    // game state is never read as rich text.
    auto makeLine = [&](const char* name, const QFont& font) {
        auto* label = new QLabel(paper);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setStyleSheet(ink);
        return label;
    };

    m_oppName = makeLine("OppName", handwriting(ui::screenPointSize(12), true));
    m_dear = makeLine("Dear", handwriting(ui::screenPointSize(10)));
    m_body = makeLine("Fact1", handwriting(ui::screenPointSize(10)));
    m_body->setWordWrap(true);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // apply measures the report's height at this width, so this width also fixes how tall the
    // report is allowed to grow.
    m_body->setMinimumWidth(520);
    QLabel* cheers = makeLine("Cheers", handwriting(ui::screenPointSize(10)));
    cheers->setText(QStringLiteral("Cheers"));
    QLabel* signature = makeLine("Ruzar", handwriting(ui::screenPointSize(14), true));
    signature->setText(QStringLiteral("Ruzar"));

    m_picture = new QLabel(paper);
    m_picture->setObjectName(QStringLiteral("bazimage"));
    m_picture->setAccessibleName(QStringLiteral("Ruzar, the club's scout"));
    m_picture->setMinimumSize(kPortrait);
    m_picture->setStyleSheet(QStringLiteral("border: 1px solid #cfc6b0; padding: 4px;"));

    // The opponent heads the letter; the greeting sits level with the foot of the portrait.
    auto* heading = new QGridLayout;
    heading->setVerticalSpacing(8);
    heading->addWidget(m_oppName, 0, 0, Qt::AlignTop);
    heading->addWidget(m_dear, 1, 0, Qt::AlignBottom);
    heading->addWidget(m_picture, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
    // Column 0 takes all spare width, which pushes the portrait against the right margin.
    heading->setColumnStretch(0, 1);

    auto* letter = new QVBoxLayout(paper);
    letter->setContentsMargins(32, 26, 32, 30);
    letter->setSpacing(12);
    letter->addLayout(heading);
    letter->addWidget(m_body);
    letter->addSpacing(6);
    letter->addWidget(cheers);
    letter->addWidget(signature);
    // Extra height gathers below the signature, so the letter stays packed at the top of the
    // paper.
    letter->addStretch(1);

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setMinimumWidth(160);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);
    layout->addWidget(paper, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    // apply runs before go so the labels match the view before the window is left.
    connect(cont, &QPushButton::clicked, this, [this] {
        const Next next = m_letter.pressContinue();
        apply();
        go(next);
    });
}

// show must run before apply, because apply only copies whatever view the letter currently holds.
void MatchInfoWindow::fill() {
    m_letter.show();
    apply();
}

void MatchInfoWindow::apply() {
    const MatchInfoView& view = m_letter.view();
    m_oppName->setText(ui::toQt(view.oppName));
    m_dear->setText(ui::toQt(view.dear));
    m_body->setText(ui::toQt(view.body));
    // Some weeks the scout writes more: keep room for every line at the narrowest width.
    m_body->setMinimumHeight(m_body->heightForWidth(m_body->minimumWidth()));
    // The picture is reloaded on every apply, using the file name that show chose.
    ui::showPicture(m_picture, dataPath(), view.picture, kPortrait);
}
