// Every picture the game ships, each drawn at twice its size on screen
// (the application icon at its own two sizes).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <vector>

namespace art {

std::vector<QImage> drawSquadPortraits();     // 12 lads in the home kit, 240x300
std::vector<QImage> drawTrialistPortraits();  // 11 trialists, 240x300
QImage drawScout();                           // Ruzar, 240x300

QImage drawTitle();  // 1280x720
QImage drawMenu();   // 960x540
QImage drawPitch();  // 960x600

QImage drawProspects(int stars);  // 200x48
QImage drawInfo();                // 48x48
QImage drawInjury();              // 48x48
QImage drawSign();                // 96x96
QImage drawRelease();             // 64x64
QImage drawStrip(bool home);      // 192x192
QImage drawClubOwn();             // 48x48
QImage drawClubInfo();            // 48x48
QImage drawIcon(int size);        // size x size

// The application icon, drawn on 512x512 units.
void paintIcon(QPainter& p);
// The desktop icon set: PNGs at the theme's sizes and the same drawing as SVG.
QImage drawDesktopIcon(int size);
QByteArray drawIconSvg();

}  // namespace art
