#pragma once

#include <QString>
#include <filesystem>

namespace ui {

// The folder the program was started from, as the file system spells it (its name need
// not be UTF-8).
std::filesystem::path programFolder();

// The data directory: "data" beside the program (in any letter case, so "Data" and
// "data" name the same folder), or share/mudlarks/data of an installed layout.
// Empty when there is none.
std::filesystem::path findDataDirectory(const std::filesystem::path& programFolder);

// The data directory as the pages name it. A folder whose name cannot be written as
// text (not UTF-8) is reached from inside instead: the program works in its folder.
// Empty when that cannot be done.
QString usableDataDirectory(const std::filesystem::path& folder);

// A data folder the player names: its full path, or empty when it is not a folder.
QString givenDataDirectory(const QString& path);

}  // namespace ui
