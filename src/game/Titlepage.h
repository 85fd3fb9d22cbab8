#pragma once

#include "game/Screen.h"

struct Game;

// The title page's one button, enabled once the new game is set up: in to the main menu.
Next pressTitleContinue(Game& game);
