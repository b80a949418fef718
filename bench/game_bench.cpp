// One tick of the word game at level 10 (every 80 ms) with 50 invaders on screen, through
// the real page on the offscreen platform: the spawn (word, place, kind, sound), the move
// and blink of every invader, the landing scan, the labels, and the repaint of the battle
// area with all fifty words. It must stay well under 1 % of the tick (0.8 ms).
#include "bench/bench_fakes.h"
#include "game/frm_game.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace qs;

namespace {

// A fixed sequence spread over [0, 1), so words, places and kinds vary.
class StepRandom final : public Random {
  public:
    double next() override {
        x_ += 0.6180339887498949;
        x_ -= int(x_);
        return x_;
    }
    void seed(double) override {}

  private:
    double x_ = 0;
};

struct World {
    bench::StepClock clock{0.6}; // every tick at level 10 spawns
    StepRandom random;
    bench::QuietDialogs dialogs;
    bench::NoSound sound;
    bench::QuietFrame frame;
    QTemporaryDir dir;
    std::unique_ptr<frmGame> page;

    World() {
        services() = {&clock, &random, &dialogs, &sound, nullptr, nullptr};
        setFrame(&frame);
        QStrokeMain::AppPath = dir.path();
        QStrokeMain::SoundOn = true;
        QFile f(dir.filePath(QStringLiteral("game.QSD")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the word file");
        for (int i = 0; i < 500; ++i)
            f.write(QStringLiteral("invader%1\r\n").arg(i).toLatin1());
        f.close();
        page = std::make_unique<frmGame>();
        page->show();
        QApplication::setActiveWindow(page.get());
        page->FormActivate();
        page->levelList()->setCurrentRow(rowOfLevel(10));
        page->tmZergQeen()->stop(); // the benchmark ticks itself
        fill();
        QApplication::processEvents();
    }
    ~World() {
        page.reset();
        setFrame(nullptr);
        services() = {};
    }
    // Fifty invaders spread over the area, of every kind, none about to land.
    void fill() {
        GameRules& game = page->rules();
        game.gLife = 10;
        for (int s = 1; s <= kInvaderSlots; ++s) {
            const KindRow row = kindRow(1 + s % 51);
            game.PlaceInvader(s, game.mWords().at(s * 7), qint16((s * 67) % 3000),
                              qint16((s * 997) % 5500), row.info);
        }
    }
};

void BM_TickLevel10With50Invaders(benchmark::State& state) {
    World w;
    BattleArea* area = w.page->picBattleArea();
    const int paintsBefore = area->paintCount();
    for (auto _ : state) {
        state.PauseTiming();
        w.fill();
        state.ResumeTiming();
        w.page->tmZergQeen_Timer();
        QApplication::processEvents(); // the repaint
    }
    if (area->paintCount() - paintsBefore < int(state.iterations()))
        state.SkipWithError("the battle area was not painted at every tick");
    if (w.page->rules().invadersOnScreen() != kInvaderSlots)
        state.SkipWithError("not fifty invaders on screen");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickLevel10With50Invaders)->Unit(benchmark::kMicrosecond);

} // namespace
