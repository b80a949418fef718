#pragma once
// Widget-free rules of the main window: elapsed-time text, the Retry count, the stored
// mode, page centring and the mode bar and options panel pictures.
#include "shell/core/vkey.h"

#include <QImage>
#include <QMargins>
#include <QString>

namespace qs {

// "HH:NN:SS" of the time from one date-time to another: the time-of-day part of the
// difference, rounded to the nearest second, so a day or more starts again at 00:00:00
// (25 hours show 01:00:00). Both values carry the date, so midnight needs no care.
// A negative difference shows its magnitude's time of day.
QString elapsedText(double fromDateTime, double toDateTime);

// The 16-bit Retry count of a text (the Retry box or the stored "Recur"): its numeric
// value rounded half to even. A number beyond the 16-bit range does not wrap: it is
// held at 32767 or -32768.
qint16 retryCountOf(const QString& text);

// The mode to show at start-up from the stored "SelPan": 0..6 as stored; 7 (which would
// close the window at once), any other number and any text that is no number give 0.
int startModeOf(const QString& storedSelPan);

// The stored "SelLevel" as a list index, or -1 when it is no 16-bit number.
int storedLevelOf(const QString& storedSelLevel);

// Offset in twips that centres a page of pageTw in a client of clientTw: half the
// difference rounded half to even to a whole twip when the difference is positive, else 0.
int centreOffsetTw(int clientTw, int pageTw);

// The main window's first outer rectangle (frame included): the designed outer size held
// at the minimum outer size, centred in the screen's available area (half of an odd
// difference rounds down); on a screen too small for it, at the area's top left.
QRect firstOuterGeometry(const QRect& available, QSize designOuter, QSize minimumOuter);

// A dialog's outer rectangle (frame included) on a screen's available area: the wanted
// inner size, cut to what the area holds around the frame, centred in the area (half of an
// odd difference rounds down). The inner size never goes below minimumInner, so a screen
// smaller than that shows the dialog from the area's top left.
QRect fitDialogGeometry(const QRect& available, QSize wantedInner, QMargins frame,
                        QSize minimumInner);

// The keys that the program takes before any page or box judges them.
struct FrameShortcut {
    enum Kind { None, Mode, Close, Help };
    Kind kind = None;
    int mode = -1; // for Mode: the mode bar's button 0..6
    bool operator==(const FrameShortcut&) const = default;
};
// Ctrl+1 .. Ctrl+7 (the digit row or the keypad) choose the modes in the mode bar's order,
// Ctrl+Q closes the program as its Exit button does, F1 opens the help. Only Ctrl alone
// counts with a digit or Q, and F1 only without modifiers, so Shift+Ctrl+1 and Alt+F1 stay
// keys like any other.
FrameShortcut frameShortcutOf(VKey key);

// The mode bar's image for a bar of barWidth x barHeight pixels: the bar picture at the
// left; when extend is true, the picture's right-most 97 columns are copied again and
// again to its right, starting at the picture's width, while the next place is not
// beyond the bar's width (at least one copy). Parts not covered show fill. Sizes and
// places are logical pixels: the image has the picture's device pixel ratio.
QImage modeBarImage(const QImage& picture, int barWidth, int barHeight, bool extend, QColor fill);

// The options panel's image: the tile repeated downwards from the top, starting a copy at
// every multiple of the tile's height while that place is not below the panel's height
// (at least one copy after the first). Like the mode bar's, at the tile's pixel ratio.
QImage optionsPanelImage(const QImage& tile, int width, int height, QColor fill);

} // namespace qs
