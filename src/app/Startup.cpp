#include "app/Startup.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace app {

void reportFatal(const QString& message) {
    std::fprintf(stderr, "Mudlarks cannot start: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, QStringLiteral("Mudlarks cannot start"), message);
    }
}

}  // namespace app
