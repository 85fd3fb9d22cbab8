#include <canberra.h>

#include <QByteArray>
#include <string>

#include "core/game/Version.h"
#include "ui/SoundOutput.h"

namespace {

// Every cue is played under one id, so stopping it cuts off whichever is sounding.
constexpr uint32_t kSounding = 1;

QByteArray eventId(int cue) {
    return "mudlarks-cue-" + QByteArray::number(cue);
}

class DesktopSound final : public SoundOutput {
  public:
    ~DesktopSound() override {
        if (m_context != nullptr) {
            ca_context_destroy(m_context);
        }
    }

    bool open() override {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        // The mixer lists the game under its own name and icon.
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Mudlarks",
                                CA_PROP_APPLICATION_ID, kAppId, CA_PROP_APPLICATION_ICON_NAME,
                                kAppId, nullptr);
        if (ca_context_open(m_context) != CA_SUCCESS) {
            ca_context_destroy(m_context);
            m_context = nullptr;
            return false;
        }
        return true;
    }

    void prepare(int cue, const QString& path) override {
        if (m_context != nullptr) {
            // Kept by the sound server, which then plays it without the game's help.
            ca_context_cache(m_context, CA_PROP_EVENT_ID, eventId(cue).constData(),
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
        ca_context_play(m_context, kSounding, CA_PROP_EVENT_ID, eventId(cue).constData(),
                        CA_PROP_MEDIA_FILENAME, path.toLocal8Bit().constData(), CA_PROP_MEDIA_ROLE,
                        "game", CA_PROP_CANBERRA_VOLUME, volume.constData(),
                        CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
    }

    void stop() override {
        // Whether a cue is still sounding is known here; asking the server to stop one
        // that has ended would cost a round trip for nothing.
        int playing = 0;
        if (m_context != nullptr &&
            ca_context_playing(m_context, kSounding, &playing) == CA_SUCCESS && playing != 0) {
            ca_context_cancel(m_context, kSounding);
        }
    }

  private:
    ca_context* m_context = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> makeDesktopSound() {
    return std::make_unique<DesktopSound>();
}
