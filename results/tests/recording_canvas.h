/*
 * Stands in for the chart canvas by appending one ChartCall per call, in call order, and draws
 * nothing. Tests compare the whole list with calls built by plotAt, printAt, lineFrom and pen, or
 * filter it by kind and by panel first.
 */
#pragma once
// A chart canvas that writes down every call, for checking where the plot puts things.
#include "results/chart_plot.h"

#include <QString>
#include <vector>

namespace qs::test {

struct ChartCall {
    enum Kind { Clear, Pen, Plot, Line, Print } kind;
    int a = 0, b = 0, c = 0, d = 0; // pen: width, dotted; plot: x, y; line: x1, y1, x2, y2
    QString text;
    ChartCall(Kind k, int a_ = 0, int b_ = 0, int c_ = 0, int d_ = 0, QString t = {})
        : kind(k), a(a_), b(b_), c(c_), d(d_), text(std::move(t)) {}
    // Defaulted equality compares the kind, all four numbers and the text, so unused slots must
    // stay 0 and empty as the constructor leaves them; a pen's dotted flag is stored as 1 or 0.
    bool operator==(const ChartCall&) const = default;
};

class RecordingCanvas final : public ChartCanvas {
  public:
    std::vector<ChartCall> calls;
    void clear() override { calls.push_back({ChartCall::Clear}); }
    void setPen(int w, bool dotted) override { calls.push_back({ChartCall::Pen, w, dotted}); }
    void plot(int x, int y) override { calls.push_back({ChartCall::Plot, x, y}); }
    void line(int x1, int y1, int x2, int y2) override {
        calls.push_back({ChartCall::Line, x1, y1, x2, y2});
    }
    void print(int x, int y, const QString& t) override {
        calls.push_back({ChartCall::Print, x, y, 0, 0, t});
    }

    std::vector<ChartCall> only(ChartCall::Kind k) const {
        std::vector<ChartCall> r;
        for (const auto& c : calls)
            if (c.kind == k)
                r.push_back(c);
        return r;
    }
    // Dots in the upper (speed) or lower (accuracy) panel.
    std::vector<ChartCall> dots(bool speedPanel) const {
        std::vector<ChartCall> r;
        for (const auto& c : only(ChartCall::Plot))
            if ((c.b <= 2310) == speedPanel)
                r.push_back(c);
        return r;
    }
    std::vector<ChartCall> lines(bool speedPanel) const {
        std::vector<ChartCall> r;
        for (const auto& c : only(ChartCall::Line))
            if ((c.b <= 2310) == speedPanel)
                r.push_back(c);
        return r;
    }
};

inline ChartCall plotAt(int x, int y) {
    return {ChartCall::Plot, x, y};
}
inline ChartCall printAt(int x, int y, const QString& t) {
    return {ChartCall::Print, x, y, 0, 0, t};
}
inline ChartCall lineFrom(int x1, int y1, int x2, int y2) {
    return {ChartCall::Line, x1, y1, x2, y2};
}
inline ChartCall pen(int w, bool dotted) {
    return {ChartCall::Pen, w, dotted};
}

} // namespace qs::test
