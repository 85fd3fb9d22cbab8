#pragma once

#include <QLabel>
#include <QPixmap>

// The match clock: orange figures in a dark rounded box on the scoreboard. It changes
// every minute of a match, so the box is drawn once and after that only copied to the
// screen with the figures written over it: a minute of the match costs next to nothing.
class ClockFace final : public QLabel {
    Q_OBJECT

  public:
    explicit ClockFace(QWidget* parent);

    // The size that holds the widest text it will show.
    QSize sizeFor(const QString& widest) const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_box;  // the empty box, at the present size
};
