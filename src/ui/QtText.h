#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The game's texts are single-byte (Latin-1), as in the squad data file.
inline QString toQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of one of a set of controls, e.g. "name" and 3 give "name3".
inline QString indexedName(const QString& name, int index) {
    return name + QString::number(index);
}

inline std::string fromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace ui
