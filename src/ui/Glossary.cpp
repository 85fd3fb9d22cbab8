/*
 * Reads How to Play from the Qt resources and builds a word-to-meaning lookup from its Markdown
 * table rows.
 */
#include "ui/Glossary.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace ui {

namespace {

QHash<QString, QString> readGlossary() {
    // The table's rows: "| Word | What it means |".
    QHash<QString, QString> glossary;
    for (const QString& line : howToPlay().split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        // "| Plyd | Played |" splits into four cells, with an empty one at each end; the dashed
        // separator row is skipped.
        if (cells.size() == 4 && !cells[1].trimmed().startsWith(QLatin1String("---"))) {
            glossary.insert(cells[1].trimmed(), cells[2].trimmed());
        }
    }
    return glossary;
}

}  // namespace

QString howToPlay() {
    QFile file(QStringLiteral(":/help/how-to-play.md"));
    // A missing resource gives empty text, so every meaning is empty too.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString meaningOf(const QString& word) {
    // Built on the first call and kept from then on.
    static const QHash<QString, QString> glossary = readGlossary();
    QString key = word.trimmed();
    if (key.endsWith(QLatin1Char(':'))) {
        key.chop(1);
    }
    return glossary.value(key);
}

}  // namespace ui
