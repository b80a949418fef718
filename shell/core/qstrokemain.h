#pragma once
// The program-wide variables and small procedures shared by every window.
// They live for the whole run and start empty, zero or false.
#include <QString>

class QWidget;

namespace QStrokeMain {

inline QString AppPath;       // program folder, never ending in a separator
inline QString UserName;      // signed-in user's name
inline qint16 UserNo = 0;     // signed-in user's slot, 1..8
inline bool SoundOn = false;  // sound effects on
inline qint16 RecurCount = 0; // the Retry count
inline QString AvgSpeed;      // day's running average speed; <= 0 or empty means none yet
inline QString AvgAccuracy;   // same, accuracy in percent
inline double PageStart = 0;  // date-time a page was last chosen; 0 before the first choice

// Typing measurement shared by the two text pages.
inline bool TimingReset = false; // next counted key starts a new measurement
inline qint32 StrokeCount = 0;   // keys counted in the measurement
inline float TypingSeconds = 0;  // seconds accumulated between those keys

inline qint16 AddItemKind = 0; // editor: 0 sentence entries, 1 long text, 2 game words

// Resets every variable above to its start value (tests, and nothing else).
void ResetAll();

// The main frame's session speed, shown in lblTool(1) <- decimal text of speed.
void ShowSpeed(qint16 speed);
// The session accuracy, shown in lblTool(2) <- floor(accuracy * 100) + "%", the product
// formed in double precision from the single-precision value (0.29f shows 28%).
void ShowAccuracy(float accuracy);
// Hangul (true) or alphanumeric (false) input for every text box of the window.
// A window without text boxes is left alone. Defined in the input library (shell/input).
void SetHangulMode(QWidget* window, bool hangul);
// Plays a named sound resource ("sndKey"); nothing at all when SoundOn is false.
void PlayResSound(const QString& name);

// Path of a practice file in the program folder: AppPath + "/" + name.
QString AppFile(const QString& name);

} // namespace QStrokeMain
