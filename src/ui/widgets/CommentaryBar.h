#pragma once

#include <QLabel>
#include <QStaticText>

// The commentary written across the pitch: white words on a dark, see-through bar with a
// gold edge. It draws itself, and lays out a line only when the line changes, as a new
// one comes every few seconds of a match.
class CommentaryBar final : public QLabel {
    Q_OBJECT

  public:
    explicit CommentaryBar(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStaticText m_words;
    QString m_laidOut;  // the text m_words holds
    int m_width = -1;   // and the width it was laid out for
};
