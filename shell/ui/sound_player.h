#pragma once
// Plays the sound resources with QSoundEffect, one effect per sound, created on first
// use so that start-up never waits for them. Starting a sound stops the one playing.
// Without an audio device QSoundEffect "plays" silently: nothing here waits on it.
#include "shell/core/services.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

namespace qs {

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    void play(const QString& name) override;

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace qs
