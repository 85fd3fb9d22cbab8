#include "svg.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <climits>

namespace art {

namespace {

// Qt's path clipper flattens curves, so shapes that lie wholly inside the
// clip keep their curves and only the ones crossing its edge are cut.
QPainterPath cut(const QPainterPath& shape, const QPainterPath& clip) {
    return clip.contains(shape) ? shape : shape.intersected(clip);
}

// Hands every shape on to a painter on the SVG writer, cut to the clip of
// the painter that drew it.
class ClipCuttingEngine : public QPaintEngine {
  public:
    explicit ClipCuttingEngine(QPainter& out) : QPaintEngine(AllFeatures), out_(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The state is read from the painter at each shape instead.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawPath(const QPainterPath& path) override { draw(path, true); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) {
            path.closeSubpath();
        }
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        draw(path, mode != PolylineMode);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        follow();
        out_.drawPixmap(r, pm, sr);
    }

  private:
    void follow() {
        out_.setTransform(painter()->transform());
        out_.setOpacity(painter()->opacity());
    }

    void draw(const QPainterPath& path, bool fill) {
        const QPainter* src = painter();
        follow();
        const QBrush brush = fill ? src->brush() : QBrush(Qt::NoBrush);
        const QPen pen = src->pen();
        if (!src->hasClipping()) {
            out_.setPen(pen);
            out_.setBrush(brush);
            out_.drawPath(path);
            return;
        }
        const QPainterPath clip = src->clipPath();
        if (brush.style() != Qt::NoBrush) {
            out_.fillPath(cut(path, clip), brush);
        }
        if (pen.style() != Qt::NoPen) {
            const QPainterPath outline = QPainterPathStroker(pen).createStroke(path);
            if (clip.contains(outline)) {
                out_.strokePath(path, pen);
            } else {
                out_.fillPath(outline.intersected(clip), pen.brush());
            }
        }
    }

    QPainter& out_;
};

class ClipCuttingDevice : public QPaintDevice {
  public:
    ClipCuttingDevice(QSize size, QPainter& out) : size_(size), engine_(out) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return qRound(size_.width() * 25.4 / 72);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / 72);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 72;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(m);
    }

  private:
    QSize size_;
    mutable ClipCuttingEngine engine_;
};

}  // namespace

QByteArray paintSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) {
    // Written to memory, so no file name can find its way into the document.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QString());
    {
        QPainter out(&svg);
        // The writer states the font in every group: name one that is the
        // same everywhere rather than whatever the machine defaults to.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        out.setFont(font);
        ClipCuttingDevice device(size, out);
        QPainter p(&device);
        paint(p);
    }
    QString text = QString::fromUtf8(buffer.data());
    // Sizes in plain units rather than millimetres at 72 dpi, and ids that
    // every SVG reader knows (Qt writes xml:id on radial gradients).
    const QString w = QString::number(size.width()), h = QString::number(size.height());
    text.replace(QRegularExpression(QStringLiteral(" width=\"[0-9.]+mm\" height=\"[0-9.]+mm\"")),
                 QStringLiteral(" width=\"%1\" height=\"%2\"").arg(w, h));
    text.replace(QStringLiteral("xml:id=\""), QStringLiteral("id=\""));
    return text.toUtf8();
}

}  // namespace art
