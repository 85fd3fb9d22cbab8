#pragma once

#include <QLabel>

// A label that never widens its page: a one-line text longer than the room it is given is
// cut short with an ellipsis, and the whole text is its tooltip and what a screen reader
// reads. Texts from the squad data file can be as long as a parent likes.
class FittingLabel : public QLabel {
    Q_OBJECT

  public:
    explicit FittingLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text does not fit the label as it is now.
    bool isCutShort() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int accessKeyFlags() const;
};
