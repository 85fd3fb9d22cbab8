#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ui {

// The layout of a whole page: its parts from top to bottom, with the margins and the
// spacing every page shares.
QVBoxLayout* pageLayout(QWidget* page);

// A label that shows its text as it stands, never as markup: much of what the game
// shows comes from the squad data file.
QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text = {});

// A button with a caption, at least the given size.
QPushButton* textButton(QWidget* parent, const QString& objectName, const QString& caption,
                        int minimumWidth = 160, int minimumHeight = 40);

// A button that shows only a picture; what it does is its accessible name and tooltip.
QPushButton* pictureButton(QWidget* parent, const QString& objectName, const QString& what = {});
void describe(QPushButton* button, const QString& what);

}  // namespace ui
