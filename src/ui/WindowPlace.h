#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QScreen;

// Where the game's window goes: a size that suits the screen, never larger than it, and
// never off it.

// Every page fits this, a 1024 x 600 screen less a panel; smaller on a smaller screen.
QSize minimumWindowSize(const QScreen* screen);

// The first time: a comfortable size in the middle of the screen's free area.
QRect firstPlace(const QScreen* screen);

// A remembered place, moved and shrunk as little as needed to lie on one of the screens
// (the one it overlaps most, or the first).
QRect keptOnScreen(const QRect& place, const QList<QScreen*>& screens);
QRect keptOnArea(const QRect& place, const QRect& area);
