#pragma once

#include <QString>

namespace ui {

// The data directory: "data" beside the program (in any letter case, so "Data" and
// "data" name the same folder), or share/mudlarks/data of an installed layout.
// Empty when there is none.
QString findDataDirectory(const QString& programDirectory);

// A data folder the player names: its full path, or empty when it is not a folder.
QString givenDataDirectory(const QString& path);

}  // namespace ui
