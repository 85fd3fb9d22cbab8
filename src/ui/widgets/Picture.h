#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture that fills the room it is given, keeping its shape: it grows with the window
// and shrinks on a small screen. The file is read when the picture is first drawn, and
// drawn at the size it is shown.
class Picture final : public QWidget {
    Q_OBJECT

  public:
    // smallest: the least room it needs; natural: the room it asks for.
    Picture(QWidget* parent, const QString& objectName, QSize smallest, QSize natural);

    void setFile(const QString& path);
    // The rectangle the picture takes inside the widget.
    QRect pictureRect() const;

    QSize sizeHint() const override { return m_natural; }
    QSize minimumSizeHint() const override { return m_smallest; }
    bool hasHeightForWidth() const override { return false; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_path;
    QImage m_image;
    bool m_read = false;
    QPixmap m_scaled;
    QSize m_smallest;
    QSize m_natural;
};
