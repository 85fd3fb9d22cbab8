/*
 * Reads and writes the kept season's file inside one folder. load checks the file's kind and size
 * before reading it, and leaves parsing, and the errors that come with it, to save::read. store
 * turns the season into text, reads that text back, and only then replaces the file through
 * QSaveFile, which commits in a single step. If setAside cannot move an unreadable file,
 * m_mayWrite stays false, and every later store or replaceFile returns a reason instead of
 * writing.
 */
#include "ui/SaveStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Far above any season the game writes; a file this big is not one of ours.
constexpr qint64 kLargestSave = 4 * 1024 * 1024;

}  // namespace

SaveStore::SaveStore()
    : SaveStore(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

SaveStore::SaveStore(const QString& folder) : m_folder(folder) {}

QString SaveStore::path() const {
    return QDir(m_folder).filePath(QString::fromLatin1(save::kFileName));
}

bool SaveStore::exists() const {
    return QFileInfo::exists(path());
}

save::SavedSeason SaveStore::load() const {
    const QFileInfo info(path());
    if (!info.isFile()) {
        throw save::Error("The saved season is damaged: it is not a file.");
    }
    if (info.size() > kLargestSave) {
        throw save::Error("The saved season is damaged: the file is far too large to be one.");
    }
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        throw save::Error("The saved season cannot be opened: " + file.errorString().toStdString() +
                          ".");
    }
    // Reads at most one byte past the limit, so a file that grew after the size check is still
    // read only that far.
    const QByteArray text = file.read(kLargestSave + 1);
    return save::read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

QString SaveStore::setAside() {
    // Names run path.unreadable-STAMP, then path.unreadable-STAMP-2, and so on up to -99, skipping
    // any name that is already taken.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside =
            QStringLiteral("%1.unreadable-%2%3")
                .arg(path(), stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (QFileInfo::exists(aside)) {
            continue;
        }
        if (QFile::rename(path(), aside)) {
            return aside;
        }
        // A failed rename is not tried again under another name: it ends the loop and blocks
        // further writes.
        break;
    }
    m_mayWrite = false;
    return {};
}

QString SaveStore::store(const save::SavedSeason& season) {
    if (!m_mayWrite) {
        return QStringLiteral(
            "the unreadable save could not be moved aside, and it is "
            "not written over");
    }
    const std::string text = save::write(season);
    try {
        // Reading the written text back catches a season the reader would reject. The error's
        // words become the returned reason, and the file on disk is left as it was.
        save::read(text);
    } catch (const save::Error& error) {
        return QString::fromStdString(error.what());
    }
    return replaceFile(text);
}

QString SaveStore::replaceFile(const std::string& text) {
    // Repeated here because replaceFile can be called directly, without going through store.
    if (!m_mayWrite) {
        return QStringLiteral(
            "the unreadable save could not be moved aside, and it is "
            "not written over");
    }
    if (!QDir().mkpath(m_folder)) {
        return QStringLiteral("the folder %1 cannot be made").arg(m_folder);
    }
    QSaveFile file(path());
    // When any step fails, QSaveFile is not committed, so the previous file stays whole;
    // errorString gives the reason.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return file.errorString();
    }
    return {};
}
