/*
 * Locates the game's data folder and turns its path into a QString the pages can use.
 * programFolder gives the executable's folder as raw bytes, and findDataDirectory looks there,
 * then under ../share/mudlarks, for a child named data in any case. usableDataDirectory then
 * converts the result, and it changes the working directory when the name does not survive
 * decoding.
 */
#include "ui/DataDirectory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <system_error>

namespace ui {

namespace fs = std::filesystem;

namespace {

bool isNamedData(const fs::path& entry) {
    const std::string name = entry.filename().string();
    // Only the entry's letters are lowered before comparing with the lower-case literal, so "DATA"
    // and "Data" match.
    return name.size() == 4 && std::equal(name.begin(), name.end(), "data", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

fs::path childNamedData(const fs::path& folder) {
    std::error_code ec;
    // Errors end the scan quietly: an unreadable folder yields an empty path, not an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (isNamedData(it->path()) && it->is_directory(ec)) {
            return it->path();
        }
    }
    return {};
}

}  // namespace

fs::path programFolder() {
#ifdef Q_OS_LINUX
    // Read as bytes: the application's own answer is text, which loses a name that is
    // not UTF-8.
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return program.parent_path();
    }
#endif
    return fs::path(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

fs::path findDataDirectory(const fs::path& programFolder) {
    fs::path found = childNamedData(programFolder);
    if (found.empty()) {
        found = childNamedData(programFolder / ".." / "share" / "mudlarks");
    }
    // Folds the "..": /opt/m/bin/../share/mudlarks/data becomes /opt/m/share/mudlarks/data.
    return found.empty() ? found : found.lexically_normal();
}

QString usableDataDirectory(const fs::path& folder) {
    const QByteArray bytes = QByteArray::fromStdString(folder.string());
    const QString named = QFile::decodeName(bytes);
    // The QString names the same folder only if encoding it again gives back the same bytes.
    if (QFile::encodeName(named) == bytes) {
        return named;
    }
    std::error_code ec;
    // The working directory moves into the folder and "." names it, so later relative paths
    // resolve inside it.
    fs::current_path(folder, ec);
    return ec ? QString() : QStringLiteral(".");
}

QString givenDataDirectory(const QString& path) {
    const QFileInfo folder(path);
    return folder.isDir() ? folder.absoluteFilePath() : QString();
}

}  // namespace ui
