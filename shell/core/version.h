#pragma once
// The program's name and version ("Quill-Stroke", "1.01"). The version is the project's
// version in CMake, handed to the code as QS_VERSION, so that it is written once.
#include <QString>

#ifndef QS_VERSION
#error "QS_VERSION comes from the build (qs_core's compile definitions)"
#endif

namespace qs {

// The name in captions, titles and the title picture.
inline QString programName() {
    return QStringLiteral("Quill-Stroke");
}

inline QString programVersion() {
    return QStringLiteral(QS_VERSION);
}

} // namespace qs
