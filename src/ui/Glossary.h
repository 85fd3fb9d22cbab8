#pragma once

#include <QString>

namespace ui {

// How to Play, as the help page and the README give it (Markdown).
QString howToPlay();

// What a heading or rating means ("Plyd", " Bottle:"), from How to Play's table; empty
// when the word is not explained there. Blanks and a trailing colon do not count.
QString meaningOf(const QString& word);

}  // namespace ui
