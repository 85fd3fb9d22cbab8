#pragma once

// How long a second of the match lasts in milliseconds when the MUDLARKS_TICK_MS
// environment variable (null when it is not set) says so, for tools and tests that
// cannot wait a minute a match: a positive whole number is taken as it is; anything else
// (empty, zero, a sign, blanks, a fraction, too large a number) gives 0, and the speed
// the player chose stands.
int tickMillisecondsFrom(const char* value);
