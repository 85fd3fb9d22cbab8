#pragma once

// What a row of a screen is, which decides its background: the style gives every role
// its colour, so the views never speak of colours.
enum class RowRole {
    Starter,        // light blue: the starting six
    Substitute,     // light yellow
    Reserve,        // light orange
    Listed,         // light blue: a row of a plain list or table
    OddLine,        // striped lists start light blue...
    EvenLine,       // ...and go on light yellow
    OwnClub,        // light pink
    Champions,      // gold
    ManOfTheMatch,  // light orange
    Plain,          // white
};
