#pragma once

namespace ui {

// Tells screen readers what the game's own widgets are: the pictures and the cup are
// pictures, a lad's name is a button that picks him up, the announcer is an alert.
void installAccessibility();

}  // namespace ui
