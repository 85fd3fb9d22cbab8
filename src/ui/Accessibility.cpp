/*
 * Registers a factory that tells Qt's accessibility layer what the game's own widgets are, chosen
 * by class name. Pictures and trophies become graphics, the position chart a chart, the announcer
 * an alert, and a slot label a button with its own press action and pressed state. Any other class
 * gets nullptr, which leaves it to Qt's own interfaces.
 */
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/widgets/SlotLabel.h"

namespace ui {

namespace {

// A lad's name: pressing it picks him up, or swaps him with the lad picked up.
class SlotAccessible final : public QAccessibleWidget {
  public:
    explicit SlotAccessible(SlotLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    // Press runs choose() on the label; any other action, such as setFocus, goes to the base
    // class.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<SlotLabel*>(widget())->choose();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Pressed while the lad is picked up, so a screen reader can tell which name is being
        // held.
        state.pressed = static_cast<SlotLabel*>(widget())->isPicked();
        return state;
    }
};

// Qt calls this with the object's class name and then each base class's name in turn, so a
// subclass of one of these widgets gets the same description.
QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("Picture") || className == QLatin1String("Trophy")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String("PositionChart")) {
        return new QAccessibleWidget(widget, QAccessible::Chart);
    }
    if (className == QLatin1String("Announcer")) {
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    }
    if (className == QLatin1String("SlotLabel")) {
        return new SlotAccessible(static_cast<SlotLabel*>(widget));
    }
    // nullptr lets Qt try the next class name or fall back to its built-in interfaces.
    return nullptr;
}

}  // namespace

void installAccessibility() {
    QAccessible::installFactory(gameAccessible);
}

}  // namespace ui
