#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

#include "core/game/RowRole.h"

class QApplication;
class QWidget;

// The look of the whole game in one place: the style sheet, the colours of the rows
// and the fonts.
namespace ui {

void applyGameStyle(QApplication& app);

// Gives a widget one of the looks the style sheet describes ("card", "refusal", ...).
void setLook(QWidget* widget, const char* look);

// The background of a row of the given role.
QColor rowColour(RowRole role);
// The ink of text on a band: always dark, whatever the desktop's colours.
QColor bandInk();

// The match clock, which draws itself.
struct ClockColours {
    QColor board;  // the scoreboard behind it
    QColor face;
    QColor frame;
    QColor digits;
};
ClockColours clockColours();

// The commentary bar over the pitch, which draws itself.
struct CommentaryColours {
    QColor ground;  // see-through, over the pitch
    QColor edge;
    QColor words;
};
CommentaryColours commentaryColours();
// Paints a widget's background in the colour of a role.
void paintRow(QWidget* widget, RowRole role);

// A box with rounded corners, filled and edged, as big as a widget of the given size and
// pixel ratio, on a ground of its own (transparent to let what is behind show at the
// corners). Drawn once, it is copied to the screen each time the widget is drawn.
QPixmap roundedBox(QSize size, qreal ratio, const QColor& ground, const QColor& fill,
                   const QColor& edge, qreal radius);

// The game speaks of button fonts in points of its own small scale (8 is a normal
// button); this is the size on screen.
qreal screenPointSize(int gamePoints);

QFont headingFont(qreal pointSize);
QFont monoFont(qreal pointSize, bool bold = false);
QFont serifFont(qreal pointSize, bool bold = false, bool italic = false);

}  // namespace ui
