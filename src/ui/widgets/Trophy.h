#pragma once

#include <QWidget>

// The champions' cup, drawn rather than loaded so it is sharp at any size.
class Trophy final : public QWidget {
    Q_OBJECT

  public:
    explicit Trophy(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
