/*
 * Shows the end-of-season screen: a painted trophy beside the champions, finish and top-scorer
 * texts, then the final table in a TableGrid and a New Season button. The constructor builds every
 * widget once with empty texts. fill calls m_end.show(), which rebuilds the view, and then copies
 * each text, including the button's caption, into the widgets. A click passes the result of
 * pressNewSeason to go.
 */
#include "league/EndOfSeasonWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "league/TableGrid.h"
#include "ui/QtText.h"
#include "ui/Style.h"

// The champions' cup, drawn rather than loaded so it is sharp at any size.
class Trophy final : public QWidget {
  public:
    explicit Trophy(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Trophy"));
        // The fixed size matches the 96 by 112 units that the drawing below is laid out in.
        setFixedSize(96, 112);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 96 by 112 drawing units onto the widget. At the fixed size the scale is 1, but
        // the drawing would still fill the widget if its size changed.
        p.scale(width() / 96.0, height() / 112.0);

        // The gradient runs across the full width, lightest at 0.45 and darker toward both edges,
        // which gives the gold a rounded look.
        QLinearGradient gold(0, 0, 96, 0);
        gold.setColorAt(0.0, QColor(196, 140, 20));
        gold.setColorAt(0.45, QColor(255, 222, 98));
        gold.setColorAt(1.0, QColor(176, 118, 12));
        const QPen outline(QColor(120, 80, 10), 2);

        // Handles.
        p.setPen(QPen(QColor(190, 138, 24), 7));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: the left arc starts at 90 and sweeps 180
        // counter-clockwise, tracing the ellipse's left half, and the right arc starts at -90,
        // tracing its right half. A 7-wide pen with no brush draws only the thick handles.
        p.drawArc(QRectF(6, 14, 30, 34), 90 * 16, 180 * 16);
        p.drawArc(QRectF(60, 14, 30, 34), -90 * 16, 180 * 16);

        // Bowl.
        QPainterPath bowl;
        // A straight rim runs from (18,10) to (78,10), and then two mirrored cubic curves meet at
        // (48,64), so the bowl is centred on x = 48.
        bowl.moveTo(18, 10);
        bowl.lineTo(78, 10);
        bowl.cubicTo(78, 48, 64, 62, 48, 64);
        bowl.cubicTo(32, 62, 18, 48, 18, 10);
        p.setPen(outline);
        p.setBrush(gold);
        p.drawPath(bowl);

        // Stem, base and plinth.
        p.drawRect(QRectF(43, 63, 10, 18));
        p.drawRoundedRect(QRectF(30, 80, 36, 8), 3, 3);
        p.setBrush(QColor(92, 58, 30));
        p.setPen(QPen(QColor(60, 36, 18), 2));
        p.drawRoundedRect(QRectF(22, 88, 52, 18), 3, 3);

        // A star on the bowl.
        QPainterPath star;
        // Ten points alternate between radius 11 and radius 4.5 around (48,32), spaced 36 degrees
        // apart and starting at -90 degrees, which points up because y grows downward; i = 0 gives
        // (48,21).
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 11.0 : 4.5;
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const QPointF point(48 + radius * std::cos(angle), 32 + radius * std::sin(angle));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 220));
        p.drawPath(star);
    }
};

EndOfSeasonWindow::EndOfSeasonWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::EndOfSeason, "EndOfSeason",
                 QStringLiteral("End of Season")),
      m_end(game) {
    m_trophy = new Trophy(this);

    // Each label wraps its words, so a long champions or top-scorers sentence breaks into lines
    // instead of widening the window.
    auto makeLabel = [this](const char* name, const QFont& font) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
        label->setWordWrap(true);
        return label;
    };
    m_heading = makeLabel("Heading", ui::headingFont(ui::screenPointSize(18)));
    m_champions = makeLabel("Champions", ui::headingFont(ui::screenPointSize(11)));
    // font() is the window's own font, so the finish and scorer lines use normal body text.
    m_ownFinish = makeLabel("OwnFinish", font());
    m_topScorer = makeLabel("TopScorer", font());

    auto* words = new QVBoxLayout;
    words->setSpacing(6);
    words->addWidget(m_heading);
    words->addWidget(m_champions);
    words->addSpacing(4);
    words->addWidget(m_ownFinish);
    words->addWidget(m_topScorer);
    words->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(20);
    top->addWidget(m_trophy, 0, Qt::AlignTop);
    top->addLayout(words, 1);

    m_grid = new TableGrid(this, true);

    m_newSeason = new QPushButton(this);
    m_newSeason->setObjectName(QStringLiteral("NewSeason"));
    m_newSeason->setMinimumSize(180, 44);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    layout->addLayout(top);
    layout->addWidget(m_grid);
    layout->addStretch(1);
    layout->addWidget(m_newSeason, 0, Qt::AlignRight);

    connect(m_newSeason, &QPushButton::clicked, this, [this] { go(m_end.pressNewSeason()); });
}

void EndOfSeasonWindow::fill() {
    const EndOfSeasonView& v = m_end.show();
    m_heading->setText(ui::toQt(v.heading));
    m_champions->setText(ui::toQt(v.champions));
    m_ownFinish->setText(ui::toQt(v.ownFinish));
    m_topScorer->setText(ui::toQt(v.topScorer));
    // The table lines and their column headings go in first, then the position column with its
    // texts "1" to "10".
    m_grid->apply(v.tablePrompt, v.lines);
    m_grid->applyPositions(v.positionPrompt, v.position);
    m_newSeason->setText(ui::toQt(v.newSeason));
}
