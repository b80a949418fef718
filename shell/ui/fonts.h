#pragma once
// The fonts of the program's windows and pages.
#include <QFont>

namespace qs {

// Arial at a size in points: the font of every window, page and control.
inline QFont arialFont(qreal points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Arial at a size in pixels, for what is painted at a fixed pixel size.
inline QFont arialPixels(int pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The fixed-pitch font of the text pages' model, mark and input rows. A double-byte
// character must take exactly two Latin columns, so that a mark, the model character
// and the typed character of one position stand in the same column: NanumGothicCoding
// draws a Hangul syllable exactly two Latin columns wide.
inline QFont fixedPitchFont(int pixels) {
    QFont f(QStringLiteral("NanumGothicCoding"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(pixels);
    return f;
}

} // namespace qs
