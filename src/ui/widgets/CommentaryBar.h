#pragma once

#include <QLabel>
#include <QPixmap>
#include <QStaticText>

// The commentary written across the pitch: white words on a dark, see-through bar with a
// gold edge. It draws itself: the bar once for its size, and a line is laid out only when
// the line changes, as a new one comes every few seconds of a match.
class CommentaryBar final : public QLabel {
    Q_OBJECT

  public:
    explicit CommentaryBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_bar;  // the empty bar, at the present size
    QStaticText m_words;
    QString m_laidOut;  // the text m_words holds
    int m_width = -1;   // and the width it was laid out for
};
