#pragma once

// The phrases of the commentary: one for the pass that starts an attack and one for the
// shot, each drawn from 1 to 9 on every clock tick. Each begins with a blank and follows
// a lad's name.
const char* passPhrase(int draw);
const char* shotPhrase(int draw);
