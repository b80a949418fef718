// The work of one key press and release on the key drill page, through the real page on
// the offscreen platform, painted: judging the key, the next target drawn and lit, the
// labels, and the repaint of the keys whose picture changed (the pending events run after
// each key).
//
// A key must cost the same at the first and at the last level, and the same with no key
// crossed as with most of the keyboard crossed: the wrong keys are a set, and only keys
// whose picture changed are repainted.
#include "bench/bench_fakes.h"
#include "keyboard/frm_keyboard.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace qs;

namespace {

// The Qt key that reports a virtual-key code of the drawing.
Qt::Key qtKeyFor(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return Qt::Key(vk);
    switch (vk) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 20:
        return Qt::Key_CapsLock;
    case 32:
        return Qt::Key_Space;
    case 186:
        return Qt::Key_Semicolon;
    case 187:
        return Qt::Key_Equal;
    case 188:
        return Qt::Key_Comma;
    case 189:
        return Qt::Key_Minus;
    case 190:
        return Qt::Key_Period;
    case 191:
        return Qt::Key_Slash;
    case 192:
        return Qt::Key_QuoteLeft;
    case 219:
        return Qt::Key_BracketLeft;
    case 220:
        return Qt::Key_Backslash;
    case 221:
        return Qt::Key_BracketRight;
    case 222:
        return Qt::Key_Apostrophe;
    default:
        return Qt::Key_unknown;
    }
}

// Counts the paint events of a widget, to show that each key is painted.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }

  private:
    QWidget* widget_;
};

struct World {
    SystemRandom random;
    bench::QuietDialogs dialogs;
    bench::QuietFrame frame;
    std::unique_ptr<frmKeyboard> page;

    explicit World(int level) {
        services() = {nullptr, &random, &dialogs, nullptr, nullptr, nullptr};
        setFrame(&frame);
        QStrokeMain::RecurCount = 32767; // no level ends while measuring
        page = std::make_unique<frmKeyboard>();
        page->show();
        QApplication::setActiveWindow(page.get());
        page->FormActivate();
        page->lstLevel()->setCurrentRow(level);
        QApplication::processEvents();
    }
    ~World() {
        page.reset();
        setFrame(nullptr);
        services() = {};
    }

    void key(int vk, Qt::KeyboardModifiers mods) {
        const Qt::Key k = qtKeyFor(vk);
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(page.get(), &press);
        QApplication::processEvents();
        QKeyEvent release(QEvent::KeyRelease, k, mods);
        QApplication::sendEvent(page.get(), &release);
        QApplication::processEvents();
    }
    void typeTarget() {
        const KeyDrill& d = page->drill();
        key(d.targetKey(), d.shiftState() ? Qt::ShiftModifier : Qt::NoModifier);
    }
};

// The right key, again and again: each press lights the next target.
void BM_RightKey(benchmark::State& state) {
    World w(int(state.range(0)));
    PaintCounter paints(w.page.get());
    const qint64 before = w.page->drill().rightTotal();
    for (auto _ : state)
        w.typeTarget();
    if (w.page->drill().rightTotal() - before != qint64(state.iterations()))
        state.SkipWithError("keys were not judged right");
    state.SetItemsProcessed(state.iterations());
    state.counters["paints"] = double(paints.count) / double(state.iterations());
}
BENCHMARK(BM_RightKey)->ArgName("level")->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

// The target pressed with the wrong Shift and released while `crossed` other keys of the
// drawing show their cross: its picture turns crossed at the press and red again at the
// release, so both are painted; the crossed keys stay as many.
void BM_WrongKey(benchmark::State& state) {
    World w(int(state.range(0)));
    const int crossed = int(state.range(1));
    const int target = w.page->drill().targetKey();
    for (const KeyInfo& k : keyboardKeys()) {
        if (int(w.page->drill().wrongKeys().size()) == crossed)
            break;
        if (k.code != target && qtKeyFor(k.code) != Qt::Key_unknown)
            w.key(k.code, Qt::NoModifier);
    }
    if (int(w.page->drill().wrongKeys().size()) != crossed)
        state.SkipWithError("the keys were not crossed");
    const Qt::KeyboardModifiers wrongShift =
        w.page->drill().shiftState() ? Qt::NoModifier : Qt::ShiftModifier;
    PaintCounter paints(w.page.get());
    const qint64 before = w.page->drill().wrongTotal();
    for (auto _ : state)
        w.key(target, wrongShift);
    if (w.page->drill().wrongTotal() - before != qint64(state.iterations()))
        state.SkipWithError("keys were not judged wrong");
    if (w.page->drill().picture(target) != pictureName(target, 'I'))
        state.SkipWithError("the target is not lit");
    state.SetItemsProcessed(state.iterations());
    state.counters["crossed"] = double(w.page->drill().wrongKeys().size() - 1);
    state.counters["paints"] = double(paints.count) / double(state.iterations());
}
BENCHMARK(BM_WrongKey)
    ->ArgNames({"level", "crossed"})
    ->ArgsProduct({{0, 6}, {0, 20, 50}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
