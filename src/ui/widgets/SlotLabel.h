#pragma once

#include <QLabel>
#include <QPoint>

class QMimeData;

// A name label that can be dragged onto another one: pressing on it and moving starts
// a drag that carries its slot number, and dropping such a drag on another slot label
// reports both slots. The slot is read from the drag's data, never from the widget
// that started it, so drops from anywhere are judged by what they carry.
class SlotLabel final : public QLabel {
    Q_OBJECT

  public:
    SlotLabel(int slot, QWidget* parent);

    int slot() const { return m_slot; }

    // The drag data that names a slot, and the slot a drag names (0 when it names none).
    static QMimeData* mimeDataFor(int slot);
    static int slotIn(const QMimeData* mime);

  signals:
    void dropped(int sourceSlot, int targetSlot);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void setHighlighted(bool on);

    int m_slot;
    QPoint m_pressPosition;
    bool m_pressed = false;
};
