#pragma once
// One transparent row of fixed-pitch text in which every character stands in its own
// columns: a single-byte character takes one column, a double-byte character two. The
// long-text page lays the mark row exactly over the model row, so that a mark stands under
// (or, for a wrong character, over) the model character of the same position, and lines
// the typed text up below by starting column 0 where the input boxes start their text.
//
// Rows only grow at their end or shrink from it while the user types: append() and
// truncate() touch only the characters concerned and repaint only their columns, so a
// keystroke costs the same whatever the row holds already.
#include <QString>
#include <QStringView>
#include <QWidget>
#include <vector>

namespace qs {

class FixedPitchRow : public QWidget {
    Q_OBJECT
  public:
    explicit FixedPitchRow(QWidget* parent = nullptr);

    // Pixels from the row's left edge to the start of column 0.
    void setTextOrigin(int pixels);
    int textOrigin() const { return origin_; }
    // Width of one column in pixels: the advance of a Latin character in the row's font.
    qreal columnWidth() const { return cell_; }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText(QString()); }
    void append(QStringView chars);
    // Keeps the first n characters.
    void truncate(qsizetype n);
    // Shows `text`, whose first keep characters are known to equal the row's own (more
    // may be equal too): only the rest is redrawn.
    void replaceTail(const QString& text, qsizetype keep);

    // Columns taken by the first n characters.
    int columnsBefore(qsizetype n) const;
    // The row's pixel rectangle of characters [from, to).
    QRect charRect(qsizetype from, qsizetype to) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void updateColumns(qsizetype from, qsizetype to);

    QString text_;
    std::vector<int> startColumn_; // column at which each character of text_ starts
    int origin_ = 0;
    qreal cell_ = 8;
};

} // namespace qs
