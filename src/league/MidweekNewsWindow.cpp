/*
 * Lays out the midweek news as a newspaper page: a framed sheet on a light background holds a
 * masthead, a thick rule, an italic dateline, a thin rule and a large wrapped memo, with a
 * Continue button below it. The constructor only builds and arranges the widgets. fill asks the
 * MidweekNews object for its view and copies the three texts into the labels. Continue hands the
 * screen returned by MidweekNews::pressContinue to go.
 */
#include "league/MidweekNewsWindow.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

constexpr Rgb kNewsprint{252, 250, 240};

// Returns a flat horizontal line owned by parent; thickness is its line width in pixels, 3 under
// the masthead and 1 under the dateline.
QFrame* rule(QWidget* parent, int thickness) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(thickness);
    return line;
}

// The style hint lets Qt fall back to another serif face when the named family is not installed.
QFont serif(qreal pointSize, bool bold, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace

MidweekNewsWindow::MidweekNewsWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Midweekinfo, "Midweekinfo", QStringLiteral("Midweek")),
      m_news(game) {
    auto* paper = new QFrame(this);
    paper->setObjectName(QStringLiteral("Newspaper"));
    paper->setFrameShape(QFrame::Box);
    paper->setFrameShadow(QFrame::Plain);
    paper->setLineWidth(1);
    ui::setBackground(paper, kNewsprint);

    m_masthead = new QLabel(paper);
    m_masthead->setObjectName(QStringLiteral("Masthead"));
    m_masthead->setFont(serif(ui::screenPointSize(20), true));
    m_masthead->setAlignment(Qt::AlignCenter);

    m_dateline = new QLabel(paper);
    m_dateline->setObjectName(QStringLiteral("Dateline"));
    m_dateline->setFont(serif(ui::screenPointSize(8), false, true));
    m_dateline->setAlignment(Qt::AlignCenter);

    m_memo = new QLabel(paper);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setFont(serif(ui::screenPointSize(13), true));
    m_memo->setAlignment(Qt::AlignCenter);
    m_memo->setWordWrap(true);
    m_memo->setMinimumSize(480, 120);

    auto* page = new QVBoxLayout(paper);
    page->setContentsMargins(28, 18, 28, 24);
    page->setSpacing(6);
    page->addWidget(m_masthead);
    page->addWidget(rule(paper, 3));
    page->addWidget(m_dateline);
    page->addWidget(rule(paper, 1));
    page->addSpacing(14);
    // Stretch factor 1 gives the memo all the spare height, so the masthead and dateline stay
    // packed at the top of the sheet.
    page->addWidget(m_memo, 1);

    auto* next = new QPushButton(QStringLiteral("Continue"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setMinimumSize(160, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(18);
    layout->addWidget(paper, 1);
    layout->addWidget(next, 0, Qt::AlignRight);

    connect(next, &QPushButton::clicked, this, [this] { go(m_news.pressContinue()); });
}

// Reads the view from show() afresh on every call, so the labels follow the current game state.
void MidweekNewsWindow::fill() {
    const MidweekNewsView& v = m_news.show();
    m_masthead->setText(ui::toQt(v.masthead));
    m_dateline->setText(ui::toQt(v.dateline));
    m_memo->setText(ui::toQt(v.memo));
}
