#pragma once
// Fakes for every seam: they record what the program asked and answer as scripted.
#include "shell/core/mainframe.h"
#include "shell/core/services.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace qs::test {

// Time stands still until a test moves it.
class FakeClock final : public Clock {
  public:
    double dateTime = 46000.5; // a date-time (days since 1899-12-30)
    double secs = 36000.0;     // seconds for timing
    double now() const override { return dateTime; }
    double seconds() const override { return secs; }
    // Moves both readings forward.
    void advance(double seconds) {
        secs += seconds;
        dateTime += seconds / 86400.0;
    }
};

// Answers the scripted values in order, then repeats the last (0 when none).
class FakeRandom final : public Random {
  public:
    std::deque<double> values;
    std::vector<double> seeds;
    double next() override;
    void seed(double value) override { seeds.push_back(value); }

  private:
    double last_ = 0;
};

struct MsgCall {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title; // as passed; empty means the default "QStroke"
    MsgResult defaultButton;
};

// Records every box; answers from the queues (Ok/Yes and the empty text when empty).
// exec() hands the dialog to the next scripted handler, which drives it (QTest clicks,
// keys) and returns the result; with no handler left it rejects and records that.
class FakeDialogs final : public Dialogs {
  public:
    std::vector<MsgCall> messages;
    std::deque<MsgResult> msgAnswers;
    // Runs while each box is open, that is before msgBox returns (keys typed at it, ...).
    std::function<void(const MsgCall&)> whileOpen;
    QStringList prompts;
    std::deque<QString> inputAnswers;
    std::deque<std::function<int(QDialog&)>> execHandlers;
    QStringList execWithoutHandler; // class names of dialogs nobody drove

    // Queues a driver for the next modal window, which must be a D: it is shown, body
    // drives it (QTest clicks and keys), and its result code is the modal result.
    template <class D> void onNext(std::function<void(D&)> body) {
        execHandlers.push_back([body = std::move(body)](QDialog& dialog) {
            auto* d = dynamic_cast<D*>(&dialog);
            EXPECT_NE(d, nullptr) << "unexpected window " << dialog.metaObject()->className();
            if (!d)
                return int(QDialog::Rejected);
            d->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            body(*d);
            const int result = d->result();
            d->hide();
            return result;
        });
    }

    MsgResult msgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title, MsgResult defaultButton) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    int exec(QDialog& dialog) override;
};

class FakeSound final : public SoundPlayer {
  public:
    QStringList played;
    void play(const QString& name) override { played << name; }
};

class FakePause final : public Pause {
  public:
    std::vector<int> pauses;
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
};

// A main frame that only remembers what was written to it. tools[1] and tools[2] follow
// the session's figures, as the status labels of the main window do.
class FakeFrame final : public MainFrame {
  public:
    FakeFrame() {
        QObject::connect(&session(), &PracticeSession::speedChanged,
                         [this] { tools[1] = session().speed(); });
        QObject::connect(&session(), &PracticeSession::accuracyChanged,
                         [this] { tools[2] = session().accuracy(); });
    }
    QString helper;
    QString tools[8];
    std::vector<int> modeClicks;
    QWidget* parentWindow = nullptr;
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void setToolCaption(int i, const QString& t) override {
        if (i >= 0 && i < 8)
            tools[i] = t;
    }
    QString toolCaption(int i) const override { return i >= 0 && i < 8 ? tools[i] : QString(); }
    void imgSelPan_Click(int index) override { modeClicks.push_back(index); }
    QWidget* window() override { return parentWindow; }
};

} // namespace qs::test
