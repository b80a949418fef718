// The work of one keystroke on the long-text page, through the real page on the offscreen
// platform: the key-down handler (filter, count, timing, status labels), the character
// entering the box, the judging of the change and its mark, and the pending events that
// the page lets run after the key (the repaint of the box and of the new mark included).
//
// A keystroke must cost the same at the start of a line as at its end, and in a text of
// ten lines as in one of ten thousand: marks are appended, never rebuilt, the status
// labels are set from counters, and a block of lines is broken from where the last one
// ended.
#include "bench/bench_fakes.h"
#include "content/practice_files.h"
#include "practice/hint/swapped_input.h"
#include "practice/paragraph/fixed_pitch_row.h"
#include "practice/paragraph/frm_para_select.h"
#include "practice/paragraph/frm_paragraph.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/input/hangul_composer.h"
#include "shell/input/hangul_edit.h"
#include "shell/input/two_set_keys.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace qs;

namespace {

// Ok for the result box, Yes to go through the text again; the chooser picks the one
// title it offers.
class BenchDialogs final : public bench::QuietDialogs {
  public:
    BenchDialogs() { yesNoAnswer = MsgResult::Yes; }
    int exec(QDialog& dialog) override {
        auto& chooser = dynamic_cast<frmParaSelect&>(dialog);
        chooser.lstFile()->setCurrentRow(0);
        chooser.OK = chooser.lstFile()->currentRow() == 0;
        return chooser.OK ? QDialog::Accepted : QDialog::Rejected;
    }
};

// The status bar's labels, as real labels.
class LabelFrame final : public MainFrame {
  public:
    LabelFrame() {
        for (auto& l : labels_)
            l = std::make_unique<QLabel>();
        QObject::connect(&session(), &PracticeSession::speedChanged,
                         [this] { labels_[1]->setText(session().speed()); });
        QObject::connect(&session(), &PracticeSession::accuracyChanged,
                         [this] { labels_[2]->setText(session().accuracy()); });
    }
    void setHelperSay(const QString& text) override { helper_ = text; }
    QString helperSay() const override { return helper_; }
    void setToolCaption(int i, const QString& t) override { labels_[size_t(i)]->setText(t); }
    QString toolCaption(int i) const override { return labels_[size_t(i)]->text(); }
    void imgSelPan_Click(int) override {}
    QWidget* window() override { return nullptr; }

  private:
    QString helper_;
    std::array<std::unique_ptr<QLabel>, 8> labels_;
};

struct World {
    bench::StepClock clock{0.1};
    BenchDialogs dialogs;
    LabelFrame frame;
    QTemporaryDir dir;
    std::unique_ptr<frmParagraph> page;

    // A text of `lines` paragraphs, each shown as one display line of `columns`
    // columns (the letters and the blank of its line break).
    World(int columns, int lines) {
        services() = {&clock, nullptr, &dialogs, nullptr, nullptr, nullptr};
        setFrame(&frame);
        QStrokeMain::AppPath = dir.path();
        QStrokeMain::RecurCount = 32767;
        QString text;
        for (int i = 0; i < lines; ++i) {
            for (int c = 0; c < columns - 1; ++c)
                text += QChar(u'a' + (i + c) % 26);
            text += QStringLiteral("\r\n");
        }
        QFile f(dir.filePath(QStringLiteral("bench.qsl")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the bench text");
        f.write(content::encodeCp949(text).bytes);
        f.close();
        page = std::make_unique<frmParagraph>();
        page->show();
        QApplication::setActiveWindow(page.get());
        page->FormActivate();
        QApplication::processEvents();
    }
    ~World() {
        page.reset();
        setFrame(nullptr);
        services() = {};
    }

    HangulLineEdit* currentBox() const {
        for (int i = 0; i < frmParagraph::kLines; ++i)
            if (page->txtInput(i)->isEnabled())
                return page->txtInput(i);
        return nullptr;
    }
    int currentLine() const {
        for (int i = 0; i < frmParagraph::kLines; ++i)
            if (page->txtInput(i)->isEnabled())
                return i;
        return -1;
    }

    static void key(QWidget* w, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
    // Types the next character of the line being typed, right.
    void typeNext() {
        const int i = currentLine();
        HangulLineEdit* box = page->txtInput(i);
        const QChar c = page->lblView(i)->text().at(box->text().size());
        key(box, c == u' ' ? Qt::Key_Space : Qt::Key(Qt::Key_A + (c.unicode() - u'a')), QString(c));
    }
};

// Typing a whole text line after line: every key, the ends of lines and blocks and (for
// the short text) the end of the text included.
void BM_TypeText(benchmark::State& state) {
    World w(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        w.typeNext();
    state.SetItemsProcessed(state.iterations());
    state.counters["chars_judged"] = double(w.page->rightCount() + w.page->wrongCount());
}
BENCHMARK(BM_TypeText)
    ->ArgNames({"columns", "lines"})
    ->Args({10, 10})
    ->Args({10, 10000})
    ->Args({61, 10})
    ->Args({61, 10000})
    ->Unit(benchmark::kMicrosecond);

// One character typed and taken back with Backspace at a given position of a 61-column
// line. With painted:0 the page is never painted, so that only the handlers and the box's
// own text editing run: the page's work must not depend on the marks already on the line.
// (The box itself lays out and repaints its whole text at every change, as any line
// edit does; BM_BareBoxAtColumn measures that part alone.)
void BM_KeyAtColumn(benchmark::State& state) {
    World w(61, 10000);
    const int before = int(state.range(0));
    for (int k = 0; k < before; ++k)
        w.typeNext();
    HangulLineEdit* box = w.currentBox();
    if (state.range(1) == 0)
        w.page->setUpdatesEnabled(false); // shown (a hidden page ignores keys), never painted
    const qint64 judgedBefore = w.page->rightCount() + w.page->wrongCount();
    for (auto _ : state) {
        w.typeNext();
        World::key(box, Qt::Key_Backspace, QString());
    }
    if (box->text().size() != before)
        state.SkipWithError("the line moved on");
    if (w.page->rightCount() + w.page->wrongCount() - judgedBefore < qint64(state.iterations()))
        state.SkipWithError("keys were not judged");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeyAtColumn)
    ->ArgNames({"marks", "painted"})
    ->ArgsProduct({{0, 30, 58}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The same keys in a bare input box of the same font and size, outside any page, with its
// repaint: what the toolkit's own line editing costs. The page's work per key is the
// difference to BM_KeyAtColumn.
void BM_BareBoxAtColumn(benchmark::State& state) {
    World w(61, 10);
    QWidget window;
    window.resize(540, 60);
    auto* box = new HangulLineEdit(&window);
    box->setGeometry(w.page->txtInput(0)->geometry().translated(0, -150));
    box->setFont(w.page->txtInput(0)->font());
    box->setFrame(false);
    window.show();
    w.page->hide();
    if (state.range(1) == 0)
        window.hide();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    const QString line = w.page->lblView(0)->text();
    const int before = int(state.range(0));
    box->setText(line.left(before));
    QApplication::processEvents();
    const QChar c = line.at(before);
    for (auto _ : state) {
        World::key(box, Qt::Key(Qt::Key_A + (c.unicode() - u'a')), QString(c));
        QApplication::processEvents();
        World::key(box, Qt::Key_Backspace, QString());
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_BareBoxAtColumn)
    ->ArgNames({"chars", "painted"})
    ->ArgsProduct({{0, 30, 58}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The swapped input mode rule alone, as the text pages run it after every change of a
// box: the last key of a line of `line` characters, the whole line typed. Its cost must
// not grow with the line: a right last character ends it at once, and of a wrong
// stretch only the first few characters are composed or taken apart.
//   kind 0: the model typed right (the usual case)
//   kind 1: a Hangul model typed in English mode (dkssud... for 안녕...)
//   kind 2: a Latin model typed in Hangul mode (ㅗ디ㅣㅐ... for hello...)
void BM_SwapRule(benchmark::State& state) {
    const int kind = int(state.range(0));
    const int line = int(state.range(1));
    // No blanks: a blank typed in either mode may stand where the model has one.
    const QString source = kind == 1 ? QStringLiteral("안녕하세요한글타자연습입니다")
                                     : QStringLiteral("helloworldquickbrownfoxjumps");
    QString model;
    for (int i = 0; model.size() < line; ++i)
        model += source.at(i % source.size());
    QString typed = model; // what the typist's keys put into the box
    if (kind == 1) {
        typed.clear();
        for (QChar c : model)
            twoset::appendKeys(c, typed);
        typed.truncate(line); // typing goes no further than the line
    } else if (kind == 2) {
        HangulComposer composer;
        typed.clear();
        for (QChar c : model)
            typed += composer.process(char(c.unicode())).commit;
        typed += composer.flush();
    }
    const SwappedInput want = kind == 0   ? SwappedInput::None
                              : kind == 1 ? SwappedInput::LatinForHangul
                                          : SwappedInput::HangulForLatin;
    if (detectSwappedInput(model, typed) != want) {
        state.SkipWithError("the rule did not answer as it should");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(detectSwappedInput(model, typed));
    state.SetItemsProcessed(state.iterations());
    state.counters["typed"] = double(typed.size());
}
BENCHMARK(BM_SwapRule)
    ->ArgNames({"kind", "line"})
    ->ArgsProduct({{0, 1, 2}, {12, 61}})
    ->Unit(benchmark::kNanosecond);

} // namespace
