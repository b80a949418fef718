#pragma once
// Keeps keys that were typed on before a box appeared from pressing its buttons. A player
// still typing when a box opens (the game's "Game Over.", its score board, its level-up
// box) sends keys that were under way before the box could be seen; Enter, Escape or a
// blank among them would close it unread.
//
// While a guard lives, every key press that arrives within kTypeAheadGraceMs of the
// guard's start is dropped, and so is its release. A key held down from before stays
// dropped after the grace: its repeats, whether the platform flags them or sends them as
// a release and a press at one time (X11), press nothing. Other keys work as usual after
// the grace. The mouse is never affected. Open the box right after making the guard:
//
//     TypeAheadGuard guard;
//     dialogs->msgBox(...);
//
// The grace is measured on services().clock's seconds, which tests move by hand.
#include <QObject>
#include <QSet>

namespace qs {

inline constexpr int kTypeAheadGraceMs = 400;

class TypeAheadGuard final : public QObject {
  public:
    TypeAheadGuard();
    ~TypeAheadGuard() override;
    TypeAheadGuard(const TypeAheadGuard&) = delete;
    TypeAheadGuard& operator=(const TypeAheadGuard&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    bool inGrace() const;

    double start_ = 0;
    QSet<int> dropped_; // keys whose press was dropped: their release goes too
    struct {
        int key = 0;
        quint64 time = 0;
    } lastDroppedRelease_; // a press of this key at this time is the key's repeat
};

} // namespace qs
