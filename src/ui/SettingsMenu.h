#pragma once

class GameSettings;
class QMenu;

namespace ui {

// Fills the menu bar's Settings menu: the sound on or off, its volume, and the match's
// speed. The menu follows the settings wherever they are changed.
void fillSettingsMenu(QMenu* menu, GameSettings& settings);

}  // namespace ui
