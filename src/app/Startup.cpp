/*
 * Reports a fatal start-up reason on standard error, flushed before any message box, and shows the
 * box only where windows can be shown.
 */
#include "app/Startup.h"

#include <QMessageBox>
#include <cstdio>

#include "ui/Dialogs.h"

namespace app {

void reportFatal(const QString& message) {
    std::fprintf(stderr, "Mudlarks cannot start: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (ui::platformShowsWindows()) {
        QMessageBox::critical(nullptr, QStringLiteral("Mudlarks cannot start"), message);
    }
}

}  // namespace app
