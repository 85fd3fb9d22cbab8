#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The game's texts are single-byte (Latin-1), as in the squad data file.
inline QString toQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace ui
