// The yardstick for start-up and memory: the smallest Qt window there is, built in the
// same tree with the same flags. It says "title" on MUDLARKS_BENCH_FD once its first frame
// has been drawn, as the game does for its title page.
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    label.resize(320, 200);
    label.show();
    return QApplication::exec();
}
