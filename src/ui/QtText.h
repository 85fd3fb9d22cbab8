#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The game's texts are single-byte (Latin-1), as in the squad data file.
inline QString toQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of element index of a control array, e.g. "PName" and 3 give "PName3".
inline QString indexedName(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

inline std::string fromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace ui
