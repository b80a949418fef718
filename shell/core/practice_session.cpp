/*
 * Each setter sets the unfolded flag before emitting, so a slot reacting to the signal already
 * sees it; clear() emits both change signals so the status labels go blank.
 */
#include "shell/core/practice_session.h"

namespace qs {

void PracticeSession::setSpeed(const QString& text) {
    unfolded_ = true;
    speed_ = text;
    emit speedChanged();
}

void PracticeSession::setAccuracy(const QString& text) {
    unfolded_ = true;
    accuracy_ = text;
    emit accuracyChanged();
}

void PracticeSession::markFolded() {
    unfolded_ = false;
    emit folded();
}

void PracticeSession::clear() {
    unfolded_ = false;
    speed_.clear();
    accuracy_.clear();
    emit speedChanged();
    emit accuracyChanged();
}

} // namespace qs
