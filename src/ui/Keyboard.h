#pragma once

#include <QString>

class QWidget;

namespace ui {

// Gives every captioned button of a page, and every label that names a control, an
// access key (Alt + a letter of its caption, underlined), no two alike on the page and
// none taken by the menu bar. The captions' words stay as they are; run again whenever a
// caption changes.
void giveAccessKeys(QWidget* page);

// A caption without its access-key mark.
QString withoutAccessKey(QString caption);

}  // namespace ui
