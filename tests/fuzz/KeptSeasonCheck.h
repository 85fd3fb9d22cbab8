#pragma once

#include "core/game/Game.h"
#include "core/game/Screen.h"

// The season as the game keeps it on the screen given, written and read back: what is
// read must be what was kept, and writing it again must give the same text. When
// mustRead is false a save the reader refuses is let pass (the game tells the coach it
// cannot keep the season and plays on); a read that differs never is.
void checkKeptSeason(const Game& game, Screen resumeAt, bool mustRead);
