/*
 * Makes the widgets the pages share, each with its object name and handed to the given parent, so
 * the page margins, spacing and button sizes are set in one place.
 */
#include "ui/widgets/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Style.h"
#include "ui/widgets/FittingLabel.h"

namespace ui {

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->setSpacing(10);
    return layout;
}

QLabel* plainLabel(QWidget* parent, const QString& objectName, const QString& text) {
    // A FittingLabel, so a long text is cut short with an ellipsis rather than widening the page.
    auto* label = new FittingLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QPushButton* textButton(QWidget* parent, const QString& objectName, const QString& caption,
                        int minimumWidth, int minimumHeight) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(minimumWidth, minimumHeight);
    return button;
}

QPushButton* pictureButton(QWidget* parent, const QString& objectName, const QString& what) {
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    setLook(button, "picture");
    button->setCursor(Qt::PointingHandCursor);
    describe(button, what);
    return button;
}

void describe(QPushButton* button, const QString& what) {
    // The button has no caption, so the same words serve a screen reader and the pointer's
    // tooltip.
    button->setAccessibleName(what);
    button->setToolTip(what);
}

}  // namespace ui
