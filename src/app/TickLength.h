#pragma once

// A second of the match lasts a second.
inline constexpr int kNormalTickMilliseconds = 1000;

// How long a second of the match lasts in milliseconds, from the value of the
// MUDLARKS_TICK_MS environment variable (null when it is not set): a positive whole
// number is taken as it is; anything else (empty, zero, a sign, blanks, a fraction, too
// large a number) leaves the normal second.
int tickMillisecondsFrom(const char* value);
