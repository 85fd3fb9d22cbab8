#include "ui/DataDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace ui {

namespace {
QString childNamed(const QDir& dir, const QString& name) {
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.absoluteFilePath(entry);
        }
    }
    return {};
}
}  // namespace

QString findDataDirectory(const QString& programDirectory) {
    const QDir program(programDirectory);
    QString found = childNamed(program, QStringLiteral("data"));
    if (found.isEmpty()) {
        const QDir installed(program.absoluteFilePath(QStringLiteral("../share/mudlarks")));
        if (installed.exists()) {
            found = childNamed(installed, QStringLiteral("data"));
        }
    }
    return found;
}

QString givenDataDirectory(const QString& path) {
    const QFileInfo folder(path);
    return folder.isDir() ? folder.absoluteFilePath() : QString();
}

}  // namespace ui
