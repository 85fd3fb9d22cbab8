#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

// The match clock: orange figures in a dark rounded box on the scoreboard. It shows a few
// dozen different times and changes every second of a match, so each face is drawn once
// and after that only copied to the screen: a second of the match costs next to nothing.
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
    QHash<QString, QPixmap> m_faces;  // by text, at the present size
};
