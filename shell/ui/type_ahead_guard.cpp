/*
 * Filters key events across the whole application for as long as a guard object lives: the
 * constructor records the clock's seconds and installs the filter, and the destructor removes it.
 * A press is dropped, and its key remembered so that its release goes too, when it falls within
 * the grace or comes from a key held down since before.
 */
#include "shell/ui/type_ahead_guard.h"

#include "shell/core/services.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qs {

namespace {

// Returns 0 when no clock service is set. The constructor and inGrace both read time through it,
// so the two readings agree.
double clockSeconds() {
    const Clock* clock = services().clock;
    return clock ? clock->seconds() : 0.0;
}

} // namespace

TypeAheadGuard::TypeAheadGuard() : start_(clockSeconds()) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TypeAheadGuard::~TypeAheadGuard() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool TypeAheadGuard::inGrace() const {
    // Without a clock there is no grace to measure; a clock that went back counts as the
    // start of it.
    if (!services().clock)
        return false;
    // Example: start_ 10.0 and now 10.39 gives 390 ms, so the press is dropped; now 10.4 gives 400
    // ms, which is not below kTypeAheadGraceMs, so it passes.
    return (clockSeconds() - start_) * 1000.0 < kTypeAheadGraceMs;
}

bool TypeAheadGuard::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(e);
        // A timestamp of 0 means no time was given, so an untimed press never counts as the repeat
        // of a dropped release.
        const bool repeatOfDropped = k->timestamp() != 0 && k->key() == lastDroppedRelease_.key &&
                                     k->timestamp() == lastDroppedRelease_.time;
        // Cleared on every press and every release, so a stored release pairs only with the event
        // that comes straight after it.
        lastDroppedRelease_ = {};
        if (k->isAutoRepeat() || repeatOfDropped || inGrace()) {
            dropped_.insert(k->key());
            return true;
        }
        dropped_.remove(k->key());
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(e);
        lastDroppedRelease_ = {};
        if (!dropped_.contains(k->key()))
            return false;
        if (!k->isAutoRepeat()) {
            dropped_.remove(k->key());
            lastDroppedRelease_ = {k->key(), k->timestamp()};
        }
        return true;
    }
    case QEvent::Shortcut:
        return inGrace(); // a button's mnemonic is a key too
    default:
        return QObject::eventFilter(watched, e);
    }
}

} // namespace qs
