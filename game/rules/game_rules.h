#pragma once
// The word game's state and rules, without widgets: the level table, the word list, the
// invader kinds and their effects, scoring and level-up, the shield and game over, the
// message line, and the tick that spawns, moves and lands invaders.
//
// GameRules reads the clock and the random generator through services() and plays its
// sounds through QStrokeMain::PlayResSound. Everything a window must do (the timer, the
// level-up and game-over boxes, the score board, the input box) is asked of a GameHost,
// so a test plays a whole game by calling tick() and FireWord() with no window at all.
//
// The 16-bit values (score, stage points, shield, Speed, Power, Speed x 15, Top, Left)
// are held at -32768..32767: a sum or doubling that would leave that range stops at its
// end, so a long game never wraps and stays playable.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qs {

// Kind codes of the invaders.
enum InvaderKind : qint16 {
    Normal = 0,
    Fast = 1,
    Strong = 2,
    SpeedUpWizard = 4,
    PowerUpWizard = 8,
    NeighbourKiller = 16,
    ScreenClearer = 32,
    SlowDown = 128,
    ShieldBonus = 256,
};

struct InvaderInfo {
    qint16 Speed = 0; // falls Speed x 15 twips at every tick
    qint16 Power = 0; // shield points it costs when it lands
    qint16 Kind = Normal;
    bool operator==(const InvaderInfo&) const = default;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// What the draw b (1..51) makes of a new invader.
struct KindRow {
    InvaderInfo info;
    Rgb colour;
};

// ---- Constants -----------------------------------------------------------------------

inline constexpr int kInvaderSlots = 50;    // slots 1..50
inline constexpr int kGameLevels = 10;      // levels 1..10
inline constexpr int kStagePointsUp = 1000; // stage points that move the game up a level
inline constexpr int kFullShield = 10;      // the shield of a new game, the meter's maximum
inline constexpr int kFallStepTw = 15;      // twips fallen per tick and unit of Speed
inline constexpr int kBattleWidthTw = 6615; // the battle area, outer size in twips
inline constexpr int kBattleHeightTw = 4170;
inline constexpr double kSayClearSeconds = 5.0; // a message stays at least this long
inline constexpr int kPointsPerCharacter = 10;

// Messages of the message line.
inline const QString kMissShot = QStringLiteral("There is no invader. Mistake shot!!");
inline const QString kSaySpeedUp = QStringLiteral("Speed up same group!");
inline const QString kSayPowerUp = QStringLiteral("Power up same group!");

// Sounds of the game.
inline const QString kSndAttack = QStringLiteral("sndGameAttack");
inline const QString kSndWiz = QStringLiteral("sndGameWiz");
inline const QString kSndHit = QStringLiteral("sndVaild");
inline const QString kSndMiss = QStringLiteral("sndWKey");
inline const QString kSndDie = QStringLiteral("sndGameDie");

// ---- Plain rules ---------------------------------------------------------------------

// Tick interval of a level: round-half-even(800 / level) ms (800 at 1, 80 at 10).
int tickIntervalMs(int level);
// Seconds between two spawns: 2.5 - 0.2 x level, kept in single precision.
float spawnGapSeconds(int level);

// The caption of level list row `index` ("10Level" at the top, "1Level" at the bottom)
// and the level a row stands for (10 - index).
QString levelCaption(int index);
int levelOfRow(int index);
int rowOfLevel(int level);

// b = round-half-even(r x 50 + 1) for r in [0, 1): 1..51.
int drawKindNumber(double r);
// The kind, Speed, Power and colour of draw b (1..51; values outside are held at the ends).
KindRow kindRow(int b);
// The message shown when an invader of this kind is shot (empty for Normal).
QString shotMessage(qint16 kind);

// The battle area's ground: a gradient from the sky colour at the top to the sand colour at
// the bottom.
inline constexpr Rgb kBattleSkyTop{0xDC, 0xEB, 0xF2};
inline constexpr Rgb kBattleSkyBottom{0xF4, 0xF1, 0xE6};

// The contrast ratio of two colours (relative luminance, sRGB), from 1 to 21.
double contrastRatio(Rgb a, Rgb b);
// The least contrast a word must have against what lies behind it.
inline constexpr double kLeastWordContrast = 3.0;
// What an invader of colour ink is painted on: nothing (std::nullopt) when the ink stands
// out from the whole ground by kLeastWordContrast; else a plate behind the word, dark for a
// light ink and white for a dark one, so that the word keeps its own colour and is read.
std::optional<Rgb> invaderPlate(Rgb ink);

// Points of a hit: 10 per character of the word, a Hangul syllable being one character
// (code points, so a character outside the basic plane counts once too).
int hitPoints(const QString& word);

// Index into a list of `count` words for the random fraction r: round-half-even(r x
// (count - 1)) in single precision; always 0..count-1 (0 for an empty list).
int pickWordIndex(double r, int count);

// The word a shot fires: the text without its leading and trailing blanks (32 only).
QString shotWord(const QString& text);

// ---- The game ------------------------------------------------------------------------

// An invader on screen: slot s while `alive`. Top and Left are twips inside the battle
// area; `width` is its caption's width in the invaders' font, in twips.
struct Invader {
    bool alive = false;
    QString caption;
    qint16 Top = 0;
    qint16 Left = 0;
    int width = 0;
    Rgb colour;
    bool bold = false;
};

class GameHost {
  public:
    virtual ~GameHost() = default;
    // tmZergQeen switched on or off, or its interval changed while on.
    virtual void timerChanged(bool /*on*/, int /*intervalMs*/) {}
    // Width of a caption in the invaders' font, in twips.
    virtual int captionWidthTw(const QString& /*caption*/) { return 0; }
    // Level-up: the timer is off; empty and disable txtFire and show "Go on next stage.".
    // When it returns the rules select the next level.
    virtual void levelUpPause() {}
    // The rules chose the level (level-up): the level list shows it; enable and focus
    // txtFire.
    virtual void levelChosen(int /*level*/) {}
    // Game over: the timer is off, gLife is below 0 and "sndGameDie" has been played.
    // Empty and disable txtFire, show the "Game Over." box and the score board. The
    // rules reset the game when it returns; ticks and shots meanwhile are ignored.
    virtual void gameOver() {}
};

class GameRules {
  public:
    explicit GameRules(GameHost* host = nullptr);

    // ---- State (read by the page and the score board) ----
    qint16 mScore = 0;
    qint16 mLevel = 1;
    qint16 gLife = kFullShield;
    qint16 mStagePoints = 0;
    float mSpawnGap = 2.3f;
    int mSlot = 0;                    // slot of the most recent spawn, 1..50 (0 before)
    std::optional<double> mLastSpawn; // clock seconds of the last spawn; none: spawn now
    std::optional<double> mSayTime;   // clock seconds of the last message; none: nothing
    QString sayText;                  // lblSay
    qint16 shownLife = kFullShield;   // pbLife and lblLife: gLife while it is not above 10
    bool timerOn = false;             // tmZergQeen
    int timerIntervalMs = 0;
    int battleInnerWidthTw = kBattleWidthTw; // width available to captions

    // Slots 1..50 (index 0 unused).
    std::array<Invader, kInvaderSlots + 1> invaders{};
    std::array<InvaderInfo, kInvaderSlots + 1> mInvader{};
    const QStringList& mWords() const { return words_; }
    int mWordCount() const { return int(words_.size()); }

    // ---- Procedures ----
    // Keeps the first 500 lines, as they are.
    void LoadWords(const QStringList& lines);
    void SelectLevel(int level);
    QString PickWord();
    void AssignKind(int slot);
    void AddScore(int points);
    void DamageShield(qint32 points);
    void Say(const QString& text);
    void ClearInvaders();
    void ResetGame();
    // Switches tmZergQeen on (with the level's interval) or off.
    void SwitchTimer(bool on);

    // One tick: spawn, move, land, clear an old message.
    void tick();
    void SpawnInvader();
    void MoveInvaders();
    void CheckLanded();
    // Fires a word (already trimmed): hits the lowest slot whose caption is exactly the
    // word, or misses. Ignored while the game-over sequence runs.
    void FireWord(const QString& word);
    void HitInvader(int slot);

    // The start button: timer on, score and stage points 0; shield and invaders stay.
    void Start();
    // Puts an invader into a slot as a spawn would (tests and the benchmark).
    void PlaceInvader(int slot, const QString& caption, qint16 top, qint16 left, InvaderInfo info);
    void RemoveInvader(int slot);
    int invadersOnScreen() const;
    // The invader nearest the ground (the greatest Top; of two at one height the lower
    // slot), or 0 when none is on screen: the word to shoot first.
    int lowestInvader() const;
    // True while the game-over sequence runs.
    bool endingGame() const { return ending_; }
    // Game overs so far.
    int gameOvers() const { return gameOvers_; }

  private:
    double now() const;
    double random() const;
    void playSound(const QString& name) const;
    // The slots on screen when a scan begins.
    std::array<bool, kInvaderSlots + 1> snapshot() const;

    GameHost* host_;
    GameHost noHost_;
    QStringList words_;
    bool ending_ = false;
    int gameOvers_ = 0;
};

} // namespace qs
