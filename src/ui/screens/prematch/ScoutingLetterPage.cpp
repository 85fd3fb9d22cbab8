/*
 * Builds the scout's letter page: a paper frame holding handwritten labels, then a Continue button
 * that also serves as the back button. In the letter's heading, the opponent and the greeting sit
 * to the left of the portrait. Below them come the body, and a fixed "Cheers" and "Ruzar"
 * sign-off. showView fills the opponent, the greeting, the body and the portrait from the
 * ScoutingLetter view. It then raises the body's minimum height so that a long letter still fits.
 */
#include "ui/screens/prematch/ScoutingLetterPage.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

namespace {

const QSize kPortrait(120, 150);

// The letter's paper: a frame that is sized by the letter written on it.
class Paper final : public QFrame {
  public:
    using QFrame::QFrame;
    // Each size query is answered by the paper's layout, which the constructor installs with new
    // QVBoxLayout(paper). The paper therefore depends on that layout being present.
    QSize sizeHint() const override { return layout()->totalSizeHint(); }
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize(); }
    // Passing height-for-width through lets the wrapped body's height reach the page layout.
    // Without it, the paper would not grow with a longer letter.
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }
};

// The letter is written by hand: an italic serif in dark blue ink.
QLabel* handwritten(QWidget* parent, const QString& name, qreal points, bool bold = false) {
    QLabel* label = ui::plainLabel(parent, name);
    // Only the bold flag changes between callers; the other font settings are the same for every
    // handwritten label.
    label->setFont(ui::serifFont(points, bold, true));
    ui::setLook(label, "ink");
    return label;
}

}  // namespace

ScoutingLetterPage::ScoutingLetterPage(const PageContext& context)
    : Page(context, Screen::ScoutingLetter, QStringLiteral("Ruzar's Match Report")),
      m_letter(context.game) {
    auto* paper = new Paper(this);
    paper->setObjectName(QStringLiteral("paper"));
    ui::setLook(paper, "paper");

    // Of the handwritten labels, only the opponent line and the signature are bold.
    m_opponent = handwritten(paper, QStringLiteral("opponent"), ui::screenPointSize(12), true);
    m_dear = handwritten(paper, QStringLiteral("dear"), ui::screenPointSize(10));
    m_body = handwritten(paper, QStringLiteral("body"), ui::screenPointSize(10));
    m_body->setWordWrap(true);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Together with word wrap, this minimum width makes the body wrap at no less than 520 pixels.
    m_body->setMinimumWidth(520);
    QLabel* cheers = handwritten(paper, QStringLiteral("cheers"), ui::screenPointSize(10));
    cheers->setText(QStringLiteral("Cheers"));
    QLabel* signature =
        handwritten(paper, QStringLiteral("signature"), ui::screenPointSize(14), true);
    signature->setText(QStringLiteral("Ruzar"));

    m_picture = new QLabel(paper);
    m_picture->setObjectName(QStringLiteral("scoutPicture"));
    m_picture->setAccessibleName(QStringLiteral("Ruzar, the club's scout"));
    m_picture->setMinimumSize(kPortrait);
    ui::setLook(m_picture, "framed");

    // The opponent heads the letter; the greeting sits level with the foot of the portrait.
    auto* heading = new QGridLayout;
    heading->setVerticalSpacing(8);
    heading->addWidget(m_opponent, 0, 0, Qt::AlignTop);
    heading->addWidget(m_dear, 1, 0, Qt::AlignBottom);
    // The portrait spans both heading rows in column 1. Column 0 takes all the stretch, which
    // pushes the portrait to the right edge.
    heading->addWidget(m_picture, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
    heading->setColumnStretch(0, 1);

    auto* letter = new QVBoxLayout(paper);
    letter->setContentsMargins(28, 18, 28, 18);
    letter->setSpacing(10);
    letter->addLayout(heading);
    letter->addWidget(m_body);
    letter->addSpacing(6);
    letter->addWidget(cheers);
    letter->addWidget(signature);
    // The closing stretch keeps the letter at the top of the paper when the page is taller than
    // the letter.
    letter->addStretch(1);

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(paper, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_letter.pressContinue()); });
}

void ScoutingLetterPage::showView() {
    const ScoutingLetterView view = m_letter.view();
    m_opponent->setText(ui::toQt(view.opponent));
    m_dear->setText(ui::toQt(view.dear));
    m_body->setText(ui::toQt(view.body));
    // Some weeks the scout writes more: keep room for every line at the narrowest width.
    m_body->setMinimumHeight(m_body->heightForWidth(m_body->minimumWidth()));
    // kPortrait is also the label's minimum size, so the label is never smaller than the picture
    // shown in it.
    ui::showPicture(m_picture, dataPath(), view.picture, kPortrait);
}
