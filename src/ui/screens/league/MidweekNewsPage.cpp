/*
 * Draws the midweek news as a newspaper front page: a "newsprint" frame holding a centred
 * masthead, dateline and headline, with horizontal rules between them, and a Continue button
 * below. The constructor fixes the fonts and the layout. showView writes the three texts from one
 * MidweekNewsView, and Continue goes wherever m_news.pressContinue says.
 */
#include "ui/screens/league/MidweekNewsPage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

namespace {

// A plain horizontal line of the given width in pixels, used as a newspaper rule: 3 under the
// masthead and 1 under the dateline.
QFrame* rule(QWidget* parent, int thickness) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(thickness);
    return line;
}

}  // namespace

MidweekNewsPage::MidweekNewsPage(const PageContext& context)
    : Page(context, Screen::MidweekNews, QStringLiteral("Midweek")), m_news(context.game) {
    auto* paper = new QFrame(this);
    paper->setObjectName(QStringLiteral("newspaper"));
    ui::setLook(paper, "newsprint");

    m_masthead = ui::plainLabel(paper, QStringLiteral("masthead"));
    m_masthead->setFont(ui::serifFont(ui::screenPointSize(20), true));
    m_masthead->setAlignment(Qt::AlignCenter);

    m_dateline = ui::plainLabel(paper, QStringLiteral("dateline"));
    m_dateline->setFont(ui::serifFont(ui::screenPointSize(8), false, true));
    m_dateline->setAlignment(Qt::AlignCenter);

    m_headline = ui::plainLabel(paper, QStringLiteral("news"));
    m_headline->setFont(ui::serifFont(ui::screenPointSize(13), true));
    m_headline->setAlignment(Qt::AlignCenter);
    m_headline->setWordWrap(true);
    // The 480 by 120 minimum keeps room for a headline wrapped over several lines, so the paper
    // keeps its size when the news is short.
    m_headline->setMinimumSize(480, 120);

    auto* page = new QVBoxLayout(paper);
    page->setContentsMargins(28, 18, 28, 24);
    page->setSpacing(6);
    page->addWidget(m_masthead);
    page->addWidget(rule(paper, 3));
    page->addWidget(m_dateline);
    page->addWidget(rule(paper, 1));
    page->addSpacing(14);
    // With stretch 1, the headline takes up any spare height in the paper, while the masthead and
    // dateline keep their own height.
    page->addWidget(m_headline, 1);

    QPushButton* next =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    // The paper fills the page, and the button keeps its natural size at the right.
    layout->addWidget(paper, 1);
    layout->addWidget(next, 0, Qt::AlignRight);

    setLeadingButton(next);
    connect(next, &QPushButton::clicked, this, [this] { go(m_news.pressContinue()); });
}

void MidweekNewsPage::showView() {
    const MidweekNewsView v = m_news.view();
    m_masthead->setText(ui::toQt(v.masthead));
    m_dateline->setText(ui::toQt(v.dateline));
    m_headline->setText(ui::toQt(v.news));
}
