#include <canberra.h>

#include <QByteArray>
#include <QLibrary>
#include <string>
#include <type_traits>

#include "core/game/Version.h"
#include "ui/SoundOutput.h"

namespace {

// Every cue is played under one id, so stopping it cuts off whichever is sounding.
constexpr uint32_t kSounding = 1;

QByteArray eventId(int cue) {
    return "mudlarks-cue-" + QByteArray::number(cue);
}

// The event-sound library, loaded when the sound is opened (once the title page is up):
// linked to the program, it and the libraries it needs would be loaded and bound before
// the first frame.
struct EventSounds {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_cache) cache = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_playing) playing = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;

    // False when the library is not there; the game is then silent.
    bool load() {
        QLibrary library(QStringLiteral("canberra"), 0);
        const auto find = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        return find(create, "ca_context_create") && find(destroy, "ca_context_destroy") &&
               find(changeProps, "ca_context_change_props") && find(open, "ca_context_open") &&
               find(cache, "ca_context_cache") && find(play, "ca_context_play") &&
               find(playing, "ca_context_playing") && find(cancel, "ca_context_cancel");
    }
};

class DesktopSound final : public SoundOutput {
  public:
    ~DesktopSound() override {
        if (m_context != nullptr) {
            m_sounds.destroy(m_context);
        }
    }

    bool open() override {
        if (!m_sounds.load() || m_sounds.create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        // The mixer lists the game under its own name and icon.
        m_sounds.changeProps(m_context, CA_PROP_APPLICATION_NAME, "Mudlarks",
                             CA_PROP_APPLICATION_ID, kAppId, CA_PROP_APPLICATION_ICON_NAME, kAppId,
                             nullptr);
        if (m_sounds.open(m_context) != CA_SUCCESS) {
            m_sounds.destroy(m_context);
            m_context = nullptr;
            return false;
        }
        return true;
    }

    void prepare(int cue, const QString& path) override {
        if (m_context != nullptr) {
            // Kept by the sound server, which then plays it without the game's help.
            m_sounds.cache(m_context, CA_PROP_EVENT_ID, eventId(cue).constData(),
                           CA_PROP_MEDIA_FILENAME, path.toLocal8Bit().constData(),
                           CA_PROP_MEDIA_ROLE, "game", nullptr);
        }
    }

    void play(int cue, const QString& path, double decibels) override {
        if (m_context == nullptr) {
            return;
        }
        const QByteArray volume = QByteArray::number(decibels, 'f', 1);
        // A game's sounds, not the desktop's alerts: the system-sounds slider and
        // switch leave them alone.
        m_sounds.play(m_context, kSounding, CA_PROP_EVENT_ID, eventId(cue).constData(),
                      CA_PROP_MEDIA_FILENAME, path.toLocal8Bit().constData(), CA_PROP_MEDIA_ROLE,
                      "game", CA_PROP_CANBERRA_VOLUME, volume.constData(),
                      CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }

    void stop() override {
        // Whether a cue is still sounding is known here; asking the server to stop one
        // that has ended would cost a round trip for nothing.
        int playing = 0;
        if (m_context != nullptr &&
            m_sounds.playing(m_context, kSounding, &playing) == CA_SUCCESS && playing != 0) {
            m_sounds.cancel(m_context, kSounding);
        }
    }

  private:
    EventSounds m_sounds;
    ca_context* m_context = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> makeDesktopSound() {
    return std::make_unique<DesktopSound>();
}
