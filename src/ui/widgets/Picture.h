#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <future>

// A picture that fills the room it is given, keeping its shape: it grows with the window
// and shrinks on a small screen. The file is read when the picture is first drawn, and
// only the picture at the size it is shown is kept: not the file's full size, and nothing
// at all while its page is not shown.
class Picture final : public QWidget {
    Q_OBJECT

  public:
    // smallest: the least room it needs; natural: the room it asks for.
    Picture(QWidget* parent, const QString& objectName, QSize smallest, QSize natural);

    void setFile(const QString& path);
    // Starts reading the file at once, on another core, for a picture that is in the
    // very first frame; once the picture's size is known it is scaled there too.
    void readAhead();
    // Keeps no pixels of its own once drawn: the window holds what is on the screen, and
    // the file is read again in the rare case the picture is drawn again. For a picture
    // nothing is ever drawn over, which is then not drawn again until the window's size
    // changes.
    void letGoOnceDrawn();
    // Draws the page's ground around the picture too, so that a widget laid over it can
    // change without the page behind being drawn again.
    void setOpaque();

    // The rectangle the picture takes inside the widget.
    QRect pictureRect() const;

    QSize sizeHint() const override { return m_natural; }
    QSize minimumSizeHint() const override { return m_smallest; }
    bool hasHeightForWidth() const override { return false; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The file as read, and scaled to the size asked for when that was known in time.
    struct Reading {
        QImage full;
        QImage scaled;
    };

    // The pixels the picture takes on the screen at the widget's present size.
    QSize pixelsShown();
    // The picture at the size it is shown, from the file.
    void scaleFromFile(QSize pixels);

    QString m_path;
    std::future<Reading> m_reading;
    QSize m_shape;     // the file's size, once known
    QPixmap m_scaled;  // what is shown
    QTimer m_sharpen;  // after a resize, the picture is read again at the new size
    QSize m_smallest;
    QSize m_natural;
    bool m_opaque = false;
    bool m_letGoOnceDrawn = false;
};
