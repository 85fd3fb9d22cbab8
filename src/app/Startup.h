#pragma once

#include <QString>

namespace app {

// Tells the coach why the game cannot start: on standard error always, and in a
// message box when there is a screen to show it on.
void reportFatal(const QString& message);

}  // namespace app
