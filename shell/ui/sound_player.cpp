#include "shell/ui/sound_player.h"

#include "assets/resources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibrary>
#include <QTimer>
#include <QWindow>
#include <canberra.h>
#include <utility>

namespace qs {

namespace {

// libcanberra through dlopen: the prototypes come from its header, the code is loaded only
// here, so neither it nor any audio back end is mapped before a sound is played.
class Canberra final : public EventSoundLibrary {
  public:
    ~Canberra() override {
        if (context_ && destroy_)
            destroy_(context_);
        library_.unload(); // and its sound back ends, which the context has closed
    }

    bool open() {
        library_.setFileNameAndVersion(QStringLiteral("canberra"), 0);
        if (!library_.load())
            return false;
        create_ = reinterpret_cast<decltype(create_)>(library_.resolve("ca_context_create"));
        destroy_ = reinterpret_cast<decltype(destroy_)>(library_.resolve("ca_context_destroy"));
        openContext_ =
            reinterpret_cast<decltype(openContext_)>(library_.resolve("ca_context_open"));
        changeProps_ =
            reinterpret_cast<decltype(changeProps_)>(library_.resolve("ca_context_change_props"));
        play_ = reinterpret_cast<decltype(play_)>(library_.resolve("ca_context_play"));
        cancel_ = reinterpret_cast<decltype(cancel_)>(library_.resolve("ca_context_cancel"));
        if (!create_ || !destroy_ || !openContext_ || !changeProps_ || !play_ || !cancel_)
            return false;
        if (create_(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        changeProps_(context_, CA_PROP_APPLICATION_NAME, "Quill-Stroke", CA_PROP_APPLICATION_ID,
                     "io.github.quillstroke.QuillStroke", nullptr);
        return openContext_(context_) == CA_SUCCESS;
    }

    bool play(const QString& file) override {
        cancel_(context_, kId);
        // Not cached in the sound server: the files are the program's own, and a new
        // sound must start at once.
        return play_(context_, kId, CA_PROP_MEDIA_FILENAME, QFile::encodeName(file).constData(),
                     CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) == CA_SUCCESS;
    }

  private:
    static constexpr uint32_t kId = 1; // every sound: a new one cancels the one before
    QLibrary library_;
    ca_context* context_ = nullptr;
    decltype(&ca_context_create) create_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_context_open) openContext_ = nullptr;
    decltype(&ca_context_change_props) changeProps_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
    decltype(&ca_context_cancel) cancel_ = nullptr;
};

} // namespace

std::unique_ptr<EventSoundLibrary> openCanberra() {
    auto library = std::make_unique<Canberra>();
    if (!library->open())
        return nullptr;
    return library;
}

EventSoundPlayer::EventSoundPlayer(QObject* parent, Locator locate, Opener open)
    : QObject(parent), locate_(std::move(locate)), open_(std::move(open)) {
    if (!open_)
        open_ = [] { return openCanberra(); };
}

EventSoundPlayer::~EventSoundPlayer() = default;

void EventSoundPlayer::play(const QString& name) {
    if (holding_) {
        held_ = name;
        return;
    }
    start(name);
}

void EventSoundPlayer::holdUntilFirstWindow() {
    if (holding_)
        return;
    holding_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool EventSoundPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (holding_ && event->type() == QEvent::Expose) {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After the window's first paint, which this expose is about to cause.
            QTimer::singleShot(0, this, [this] { release(); });
        }
    }
    return false;
}

void EventSoundPlayer::release() {
    holding_ = false;
    const QString name = std::exchange(held_, QString());
    if (!name.isEmpty())
        start(name);
}

QString EventSoundPlayer::fileOf(const QString& name) {
    const QString key = name.toLower();
    const auto known = files_.constFind(key);
    if (known != files_.constEnd())
        return *known;
    QString file;
    if (locate_) {
        file = locate_(name);
    } else {
        file = soundPath(soundFolder_, name);
    }
    files_.insert(key, file);
    return file;
}

void EventSoundPlayer::start(const QString& name) {
    const QString file = fileOf(name);
    if (file.isEmpty())
        return; // an unknown sound: the one playing goes on
    if (!openTried_) {
        openTried_ = true;
        library_ = open_();
    }
    // The file exists, so a library that cannot play it has no way to play any sound.
    if (library_ && !library_->play(file))
        library_.reset();
}

} // namespace qs
