/*
 * Paints one row of text on a fixed grid of cells, each as wide as the font's advance for 'M',
 * where a double-byte character takes two cells and the text starts origin_ pixels in from the
 * left edge. Beside the text it keeps each character's starting column, so setText, append,
 * truncate and replaceTail compute and repaint only the cells of the characters that change.
 * paintEvent searches the same column list to draw only the characters that reach the area being
 * painted. A font change measures the cell again and repaints the whole row.
 */
#include "practice/paragraph/fixed_pitch_row.h"

#include "practice/lines/display_lines.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qs {

FixedPitchRow::FixedPitchRow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    // The cell width comes from the current font, so it must be measured again whenever the font
    // changes, as changeEvent does.
    cell_ = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
}

void FixedPitchRow::setTextOrigin(int pixels) {
    origin_ = pixels;
    update();
}

void FixedPitchRow::setText(const QString& text) {
    if (text == text_)
        return;
    // The old area is taken before clearing, because charRect reads text_ and startColumn_;
    // repainting it afterwards erases glyphs that the new, perhaps shorter, text no longer covers.
    const QRect old = charRect(0, text_.size());
    text_.clear();
    startColumn_.clear();
    append(text);
    update(old);
}

void FixedPitchRow::append(QStringView chars) {
    if (chars.isEmpty())
        return;
    const qsizetype from = text_.size();
    // With from equal to the old size this is the column just past the last character: for "가a",
    // with starting columns {0, 2}, it is 2 + 1 = 3.
    int column = columnsBefore(from);
    text_ += chars;
    startColumn_.reserve(text_.size());
    for (const QChar c : chars) {
        startColumn_.push_back(column);
        column += charColumns(c);
    }
    update(charRect(from, text_.size()));
}

void FixedPitchRow::truncate(qsizetype n) {
    if (n < 0)
        n = 0;
    // Truncating to the current length or beyond changes nothing and repaints nothing.
    if (n >= text_.size())
        return;
    // The area is taken before shrinking, since charRect needs the columns of the characters being
    // removed.
    update(charRect(n, text_.size()));
    text_.truncate(n);
    startColumn_.resize(size_t(n));
}

void FixedPitchRow::replaceTail(const QString& text, qsizetype keep) {
    // The first keep characters of text_ are kept as they are, so the result equals text only when
    // those characters already match; the clamp makes sure that prefix exists in both strings.
    keep = std::clamp<qsizetype>(keep, 0, qMin(text.size(), text_.size()));
    truncate(keep);
    append(QStringView(text).mid(keep));
}

int FixedPitchRow::columnsBefore(qsizetype n) const {
    if (n <= 0 || text_.isEmpty())
        return 0;
    if (n >= text_.size())
        return startColumn_.back() + charColumns(text_.back());
    return startColumn_[size_t(n)];
}

QRect FixedPitchRow::charRect(qsizetype from, qsizetype to) const {
    if (to <= from)
        return {};
    // For example, with origin 2 and a cell of 7.5 pixels, a character at column 3 starts at 2 +
    // 22.5 = 24.5 pixels, giving x = 24 - 1 = 23.
    const qreal left = origin_ + columnsBefore(from) * cell_;
    const qreal right = origin_ + columnsBefore(to) * cell_;
    // A pixel of slack on each side for antialiased glyph edges.
    const int x = int(std::floor(left)) - 1;
    const int w = int(std::ceil(right)) + 1 - x;
    return QRect(x, 0, w, height());
}

void FixedPitchRow::paintEvent(QPaintEvent* e) {
    if (text_.isEmpty())
        return;
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF m(font());
    // Centres the font's line height in the widget's height and places the baseline at the ascent
    // below that top.
    const qreal baseline = (height() - m.height()) / 2 + m.ascent();
    const QRectF lowLine = m.boundingRect(QLatin1Char('_')); // relative to the baseline
    // Only the characters whose columns meet the area to paint.
    const qreal firstCol = std::floor((e->rect().left() - origin_) / cell_) - 2;
    const qreal lastCol = (e->rect().right() + 1 - origin_) / cell_;
    // startColumn_ rises with each character, so a binary search finds the first character to
    // draw.
    auto it = std::lower_bound(startColumn_.begin(), startColumn_.end(), int(firstCol));
    for (; it != startColumn_.end() && *it <= lastCol; ++it) {
        const auto i = size_t(it - startColumn_.begin());
        const QChar c = text_[qsizetype(i)];
        const qreal x = origin_ + *it * cell_;
        if (c == QChar(0xFF3F)) {
            // The full-width low line: the font draws it narrower than its two columns,
            // so it is drawn as the single low line stretched over both.
            p.fillRect(QRectF(x, baseline + lowLine.top(), 2 * cell_, lowLine.height()),
                       p.pen().color());
            continue;
        }
        p.drawText(QPointF(x, baseline), QString(c));
    }
}

void FixedPitchRow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        cell_ = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
        update();
    }
}

} // namespace qs
