#include "ui/Style.h"

#include <QApplication>
#include <QWidget>

namespace ui {

void applyGameStyle(QApplication& app) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(11);
    app.setFont(font);
    app.setStyle(QStringLiteral("Fusion"));
    app.setStyleSheet(QStringLiteral(R"(
        GameWindow { background-color: #f6f1e4; }
        QPushButton {
            background-color: #2f7d3a; color: white; font-weight: bold;
            border: 2px solid #1f5a28; border-radius: 8px; padding: 6px 16px;
        }
        QPushButton:hover { background-color: #3a9147; }
        QPushButton:pressed { background-color: #23612c; }
        QPushButton:disabled { background-color: #9fb8a3; border-color: #86a08a; color: #eef3ee; }
        QPushButton[picture="true"] {
            background-color: transparent; border: 1px solid transparent; padding: 2px;
        }
        QPushButton[picture="true"]:hover { border: 1px solid #2f7d3a; background-color: #e6efe0; }
        QComboBox { padding: 4px 8px; }
    )"));
}

void setBackground(QWidget* widget, Rgb colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    palette.setColor(QPalette::WindowText, QColor(20, 20, 40));
    widget->setPalette(palette);
}

qreal screenPointSize(int gamePoints) {
    return gamePoints * 11.0 / 8.0;
}

QFont headingFont(qreal pointSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

}  // namespace ui
