#pragma once

// The length of a match timer's tick in milliseconds, from the value of the
// MUDLARKS_TICK_MS environment variable (null when it is not set): a positive whole
// number is taken as it is; anything else (empty, zero, a sign, blanks, a fraction, too
// large a number) leaves the normal second.
int tickMillisecondsFrom(const char* value);
