#include "shell/ui/sound_player.h"

#include "assets/resources.h"

#include <QSoundEffect>
#include <QUrl>

namespace qs {

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}

void QtSoundPlayer::play(const QString& name) {
    const QString key = name.toLower();
    QSoundEffect* effect = effects_.value(key);
    if (!effect) {
        const QString path = soundPath(name);
        if (path.isEmpty())
            return;
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc") + path));
        effects_.insert(key, effect);
    }
    if (playing_ && playing_ != effect)
        playing_->stop();
    playing_ = effect;
    effect->play();
}

} // namespace qs
