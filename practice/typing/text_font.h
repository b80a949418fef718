#pragma once
// The fixed-pitch font of the text pages' model, mark and input rows. A double-byte
// character must take exactly two Latin columns, so that a mark, the model character
// and the typed character of one position stand in the same column: NanumGothicCoding
// at 16 pixels gives 8-pixel Latin and 16-pixel Hangul advances. Pages only (needs QtGui).
#include <QFont>

namespace qs {

inline QFont practiceTextFont() {
    QFont f(QStringLiteral("NanumGothicCoding"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(16);
    return f;
}

} // namespace qs
