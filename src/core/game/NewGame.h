#pragma once

#include <filesystem>

struct Game;

// Starts a new game: every value takes its starting value, the squad data file in the
// data directory is read, the own club's table row is marked and round 1 is prepared.
// Throws squadfile::Error, leaving the game untouched, when the squad data file is unusable.
void startNewGame(Game& game, const std::filesystem::path& dataDirectory);

struct GameState;

// The ten clubs of the league as every season starts them: names, sponsors, coaches.
void setUpClubs(GameState& state);
