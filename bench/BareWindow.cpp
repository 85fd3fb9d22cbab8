// The yardstick for start-up and memory: the smallest Qt window there is, built in the
// same tree with the same flags. It says "title" on MUDLARKS_BENCH_FD once its first frame
// has been drawn, as the game does for its title page. With MUDLARKS_BARE_TICK_MS it is
// the yardstick for a match as well: its one label then changes at that tick, as the
// match clock does. MUDLARKS_BARE_SIZE=WIDTHxHEIGHT gives it another size (320x200).
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

namespace {

class FirstFrame final : public QObject {
  public:
    explicit FirstFrame(int socket) : m_socket(socket) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_socket >= 0) {
            const int socket = std::exchange(m_socket, -1);
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [socket] { (void)!::write(socket, "title\n", 6); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    int m_socket;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Mudlarks"));
    const char* socket = std::getenv("MUDLARKS_BENCH_FD");
    FirstFrame report(socket != nullptr ? std::atoi(socket) : -1);
    label.installEventFilter(&report);
    QSize size(320, 200);
    if (const char* given = std::getenv("MUDLARKS_BARE_SIZE")) {
        const QStringList sides = QString::fromLatin1(given).split(QLatin1Char('x'));
        if (sides.size() == 2 && sides[0].toInt() > 0 && sides[1].toInt() > 0) {
            size = QSize(sides[0].toInt(), sides[1].toInt());
        }
    }
    label.resize(size);
    label.show();
    QTimer tick;
    int minute = 0;
    QObject::connect(&tick, &QTimer::timeout, &label,
                     [&] { label.setText(QStringLiteral("Time: %1 Min").arg(++minute)); });
    if (const char* milliseconds = std::getenv("MUDLARKS_BARE_TICK_MS")) {
        tick.start(std::atoi(milliseconds));
    }
    return QApplication::exec();
}
