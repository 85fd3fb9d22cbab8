#pragma once

#include <QPoint>
#include "ui/widgets/FittingLabel.h"

class QMimeData;

// A lad's name that can be moved onto another: with the mouse, pressing on it and moving
// starts a drag that carries its slot number, and dropping such a drag on another slot
// label reports both slots (the slot is read from the drag's data, never from the widget
// that started it, so drops from anywhere are judged by what they carry); with the
// keyboard, the name takes focus and Space or Enter chooses it.
class SlotLabel final : public FittingLabel {
    Q_OBJECT

  public:
    SlotLabel(int slot, QWidget* parent);

    int slot() const { return m_slot; }

    // As Space on the name: picks the lad up, or swaps him with the lad picked up.
    void choose() { emit chosen(m_slot); }

    // Marks the name as picked up by the keyboard, waiting to be swapped.
    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }

    // The drag data that names a slot, and the slot a drag names (0 when it names none).
    static QMimeData* mimeDataFor(int slot);
    static int slotIn(const QMimeData* mime);

  signals:
    void dropped(int sourceSlot, int targetSlot);
    // Space or Enter on the name.
    void chosen(int slot);
    // An arrow key: to the name above (-1) or below (+1).
    void stepped(int slot, int step);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setHighlighted(bool on);

    int m_slot;
    QPoint m_pressPosition;
    bool m_pressed = false;
    bool m_picked = false;
};
