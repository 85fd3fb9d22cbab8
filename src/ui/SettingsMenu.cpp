/*
 * Builds the Settings menu's sound toggle, volume steps and match speed choices, each action
 * calling the matching GameSettings setter when triggered. showSound and showSpeed set the checks
 * from the settings' values. They run on each change signal and once at the end, so the menu
 * starts out matching the stored choices.
 */
#include "ui/SettingsMenu.h"

#include <QActionGroup>
#include <QMenu>

#include "ui/Settings.h"

namespace ui {

namespace {

// A stored volume that is not one of these steps, such as 75, leaves every volume action
// unchecked.
constexpr int kVolumeSteps[] = {20, 40, 60, 80, 100};

}  // namespace

void fillSettingsMenu(QMenu* menu, GameSettings& settings) {
    QAction* sound = menu->addAction(QStringLiteral("&Sound"));
    sound->setObjectName(QStringLiteral("soundAction"));
    sound->setCheckable(true);
    QObject::connect(sound, &QAction::triggered, &settings, &GameSettings::setSoundOn);

    QMenu* volumeMenu = menu->addMenu(QStringLiteral("&Volume"));
    volumeMenu->setObjectName(QStringLiteral("volumeMenu"));
    auto* volumes = new QActionGroup(volumeMenu);
    for (const int step : kVolumeSteps) {
        QAction* action = volumeMenu->addAction(QStringLiteral("%1%").arg(step));
        action->setObjectName(QStringLiteral("volume%1Action").arg(step));
        action->setCheckable(true);
        volumes->addAction(action);
        QObject::connect(action, &QAction::triggered, &settings,
                         [&settings, step] { settings.setVolume(step); });
    }

    QMenu* speedMenu = menu->addMenu(QStringLiteral("&Match Speed"));
    speedMenu->setObjectName(QStringLiteral("matchSpeedMenu"));
    auto* speeds = new QActionGroup(speedMenu);
    for (const MatchSpeedChoice& choice : kMatchSpeeds) {
        const QString caption = QString::fromLatin1(choice.caption);
        QAction* action = speedMenu->addAction(QLatin1Char('&') + caption);
        action->setObjectName(caption.toLower() + QStringLiteral("SpeedAction"));
        action->setCheckable(true);
        speeds->addAction(action);
        QObject::connect(action, &QAction::triggered, &settings,
                         [&settings, speed = choice.speed] { settings.setMatchSpeed(speed); });
    }

    const auto showSound = [sound, volumes, &settings] {
        sound->setChecked(settings.soundOn());
        for (QAction* action : volumes->actions()) {
            // The action is matched by its caption, so the caption format here and the one above
            // must stay the same or no step is checked. The steps are greyed out while sound is
            // off.
            action->setChecked(action->text() == QStringLiteral("%1%").arg(settings.volume()));
            action->setEnabled(settings.soundOn());
        }
    };
    const auto showSpeed = [speeds, &settings] {
        // Relies on the group's actions being in kMatchSpeeds order, as added above, so that
        // action i is choice i.
        for (std::size_t i = 0; i < kMatchSpeeds.size(); ++i) {
            speeds->actions()
                .at(static_cast<qsizetype>(i))
                ->setChecked(kMatchSpeeds[i].speed == settings.matchSpeed());
        }
    };
    // The menu is the context object, so these updates stop once the menu is destroyed.
    QObject::connect(&settings, &GameSettings::soundChanged, menu, showSound);
    QObject::connect(&settings, &GameSettings::matchSpeedChanged, menu, showSpeed);
    showSound();
    showSpeed();
}

}  // namespace ui
