#pragma once
// Plays the program's sounds through the desktop's event-sound library, libcanberra, which
// is loaded (dlopen) when the first sound is played, never at start-up: the program does
// not link any audio library, and with holdUntilFirstWindow() no sound is even looked up
// before the first window has been shown, so the start sound begins right after it.
// Starting a sound stops the one playing. Playing is asynchronous and nothing here waits on
// it. A sound that cannot be found, or a desktop without the library or a sound device,
// stays silent; so does one where the library cannot play the program's own file (no
// sound device): the library is then unloaded again, so a desktop without sound does not
// keep it in memory. SoundOn is honoured by the caller (QStrokeMain::PlayResSound): with sound
// off this player is never reached, so nothing is loaded and a playing sound goes on.
#include "shell/core/services.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qs {

// What the player needs of an event-sound library: one sound at a time.
class EventSoundLibrary {
  public:
    virtual ~EventSoundLibrary() = default;
    // Stops the sound playing, if any, and starts the wave file `file`; false when it
    // cannot be played (no sound device, no sound server).
    virtual bool play(const QString& file) = 0;
};

// libcanberra, loaded now, with an open context; nullptr when the library is missing or no
// sound back end opens.
std::unique_ptr<EventSoundLibrary> openCanberra();

class EventSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    // The local wave file of a sound name, or the empty text when there is none. The
    // default finds the program's sound files in the sound folder, see setSoundFolder.
    using Locator = std::function<QString(const QString& name)>;
    // Loads the library; the default is openCanberra.
    using Opener = std::function<std::unique_ptr<EventSoundLibrary>()>;

    explicit EventSoundPlayer(QObject* parent = nullptr, Locator locate = {}, Opener open = {});
    ~EventSoundPlayer() override;

    void play(const QString& name) override;

    // The folder of the program's sound files (qs::soundFolder); the library plays them
    // from there, so no sound is read by the program itself.
    void setSoundFolder(const QString& folder) { soundFolder_ = folder; }
    QString soundFolder() const { return soundFolder_; }

    // From now until the application's first window is exposed, sounds are not played but
    // the last one asked for is kept; it starts as soon as that window has been shown.
    void holdUntilFirstWindow();
    bool holding() const { return holding_; }

    // Whether the library was asked for, and whether it opened.
    bool libraryAsked() const { return openTried_; }
    bool libraryOpen() const { return library_ != nullptr; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void release();
    void start(const QString& name);
    QString fileOf(const QString& name);

    Locator locate_;
    Opener open_;
    std::unique_ptr<EventSoundLibrary> library_;
    QString soundFolder_;
    QHash<QString, QString> files_; // lower-case name -> file ("" : none)
    QString held_;
    bool holding_ = false;
    bool openTried_ = false;
};

} // namespace qs
