#pragma once
// Seams for the benchmarks: a clock that moves on at each reading, dialogs that answer at
// once, a main frame that only keeps its help line, and silence. The benchmarks drive real
// pages on the offscreen platform with these installed in services().
#include "shell/core/mainframe.h"
#include "shell/core/services.h"

#include <QString>

namespace qs::bench {

// Every reading of the timing seconds is `step` seconds later than the one before.
class StepClock final : public Clock {
  public:
    explicit StepClock(double step) : step_(step) {}
    double now() const override { return 46000.5 + t_ / 86400.0; }
    double seconds() const override { return t_ += step_; }

  private:
    double step_;
    mutable double t_ = 36000.0;
};

// Ok to every box (yesNoAnswer to a Yes/No question), no input, no modal window run.
class QuietDialogs : public Dialogs {
  public:
    MsgResult yesNoAnswer = MsgResult::Ok;
    MsgResult msgBox(QWidget*, const QString&, MsgButtons buttons, MsgIcon, const QString&,
                     MsgResult) override {
        return buttons == MsgButtons::YesNo ? yesNoAnswer : MsgResult::Ok;
    }
    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    int exec(QDialog&) override { return 0; }
};

// Keeps the help line; the status labels and mode changes go nowhere.
class QuietFrame final : public MainFrame {
  public:
    void setHelperSay(const QString& text) override { helper_ = text; }
    QString helperSay() const override { return helper_; }
    void setToolCaption(int, const QString&) override {}
    QString toolCaption(int) const override { return {}; }
    void imgSelPan_Click(int) override {}
    QWidget* window() override { return nullptr; }

  private:
    QString helper_;
};

class NoSound final : public SoundPlayer {
  public:
    void play(const QString&) override {}
};

} // namespace qs::bench
