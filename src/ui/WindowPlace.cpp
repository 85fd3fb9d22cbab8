/*
 * Computes window rectangles from screen geometry alone. minimumWindowSize and firstPlace use one
 * screen's free area, or a 1024 by 600 fallback when there is no screen. keptOnScreen picks the
 * screen a saved rectangle overlaps most and hands it to keptOnArea, which shrinks and clamps the
 * rectangle onto that area.
 */
#include "ui/WindowPlace.h"

#include <QScreen>
#include <algorithm>

namespace {

const QSize kSmallest(1000, 560);
const QSize kFirstSize(1120, 720);
// Room for the title bar and borders the window manager adds round the window.
const QSize kFrame(16, 48);

QRect freeArea(const QScreen* screen) {
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 600);
}

}  // namespace

QSize minimumWindowSize(const QScreen* screen) {
    return kSmallest.boundedTo(freeArea(screen).size());
}

QRect firstPlace(const QScreen* screen) {
    const QRect area = freeArea(screen);
    // Worked on a 1024 x 600 area: 1120 x 720 is capped to 1008 x 552, raised to the 1000 x 560
    // minimum as 1008 x 560, and stays within 1024 x 600.
    const QSize size = kFirstSize.boundedTo(area.size() - kFrame)
                           .expandedTo(minimumWindowSize(screen))
                           .boundedTo(area.size());
    QRect place(QPoint(), size);
    place.moveCenter(area.center());
    return place;
}

QRect keptOnArea(const QRect& place, const QRect& area) {
    QRect kept(place.topLeft(), place.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1. Because the size was first bounded by the
    // area, the lower clamp bound never exceeds the upper.
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() - kept.height() + 1));
    return kept;
}

QRect keptOnScreen(const QRect& place, const QList<QScreen*>& screens) {
    QRect best;
    // Starting below zero means the first screen is chosen even when nothing overlaps, so a place
    // off every screen moves onto the first.
    long long bestOverlap = -1;
    for (const QScreen* screen : screens) {
        const QRect overlap = place.intersected(screen->availableGeometry());
        const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            best = screen->availableGeometry();
        }
    }
    // best stays null only when no screen was given; the place is then returned as it is.
    return best.isNull() ? place : keptOnArea(place, best);
}
