#pragma once

#include <QFont>

#include "game/Colours.h"

class QApplication;
class QWidget;

namespace ui {

// The look shared by every screen: fonts, button shapes, the paper-coloured background.
void applyGameStyle(QApplication& app);

// Paints a control's background in one of the game's colours.
void setBackground(QWidget* widget, Rgb colour);

// The game speaks of button fonts in points of its own small scale (8 is a normal
// button); this is the size on screen.
qreal screenPointSize(int gamePoints);

// A bold heading font of the given screen size.
QFont headingFont(qreal pointSize);

}  // namespace ui
