#include "shell/ui/sound_player.h"

#include "assets/resources.h"

#include <QSoundEffect>

namespace qs {

QtSoundPlayer::QtSoundPlayer(QObject* parent, Locator locate)
    : QObject(parent), locate_(std::move(locate)) {
    if (!locate_) {
        locate_ = [](const QString& name) {
            const QString path = soundPath(name); // ":/sounds/..."
            return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
        };
    }
}

void QtSoundPlayer::play(const QString& name) {
    const QString key = name.toLower();
    QSoundEffect* effect = effects_.value(key);
    if (!effect) {
        const QUrl source = locate_(name);
        if (source.isEmpty())
            return;
        effect = new QSoundEffect(this);
        effect->setSource(source);
        effects_.insert(key, effect);
    }
    if (playing_)
        playing_->stop(); // the same sound again starts from its beginning
    playing_ = effect;
    effect->play();
}

} // namespace qs
