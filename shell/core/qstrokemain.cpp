/*
 * Holds the installed main frame and the shared procedures; those reaching the frame or the sound
 * player do nothing when none is installed.
 */
#include "shell/core/qstrokemain.h"

#include "shell/core/convert.h"
#include "shell/core/mainframe.h"
#include "shell/core/services.h"

#include <cmath>

namespace qs {
static MainFrame* g_frame = nullptr;
MainFrame* frame() {
    return g_frame;
}
void setFrame(MainFrame* f) {
    g_frame = f;
}
} // namespace qs

namespace QStrokeMain {

void ResetAll() {
    AppPath.clear();
    UserName.clear();
    UserNo = 0;
    SoundOn = false;
    RecurCount = 0;
    AvgSpeed.clear();
    AvgAccuracy.clear();
    PageStart = 0;
    TimingReset = false;
    StrokeCount = 0;
    TypingSeconds = 0;
    AddItemKind = 0;
}

void ShowSpeed(qint16 speed) {
    if (auto* f = qs::frame())
        f->session().setSpeed(qs::Str(speed));
}

void ShowAccuracy(float accuracy) {
    // The product is floored, so 0.999f shows 99%, not 100%.
    const double percent = std::floor(static_cast<double>(accuracy) * 100.0);
    if (auto* f = qs::frame())
        f->session().setAccuracy(qs::Str(static_cast<qint64>(percent)) + QStringLiteral("%"));
}

void PlayResSound(const QString& name) {
    // Checked before the player lookup: with sound off, nothing is asked of the services.
    if (!SoundOn)
        return;
    if (auto* s = qs::services().sound)
        s->play(name);
}

// An empty AppPath gives "/" + name.
QString AppFile(const QString& name) {
    return AppPath + QStringLiteral("/") + name;
}

} // namespace QStrokeMain
