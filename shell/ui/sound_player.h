#pragma once
// Plays the sound resources with QSoundEffect, one effect per sound, created on first
// use so that start-up never waits for them. Starting a sound stops the one playing
// (also one still loading, whose queued start is dropped). QSoundEffect loads and plays
// asynchronously; nothing here waits on it, since without an audio device it never
// reports an end. A sound that cannot be found or played is silently skipped.
// SoundOn is honoured by the caller (QStrokeMain::PlayResSound): with sound off this
// player is never reached, so nothing is loaded and a playing sound goes on.
#include "shell/core/services.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <functional>

class QSoundEffect;

namespace qs {

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    // locate: the wave file of a sound name, or an empty URL when there is none.
    // Defaults to the program's sound resources.
    using Locator = std::function<QUrl(const QString& name)>;
    explicit QtSoundPlayer(QObject* parent = nullptr, Locator locate = {});
    void play(const QString& name) override;

    // The effect made for a sound (names without regard to case), or nullptr while that
    // sound has not been played; the effect started last.
    QSoundEffect* effect(const QString& name) const { return effects_.value(name.toLower()); }
    QSoundEffect* current() const { return playing_; }
    int effectCount() const { return int(effects_.size()); }

  private:
    Locator locate_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace qs
