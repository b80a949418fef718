/*
 * Holds the rules of the falling-words game: free functions that turn a level into a tick interval
 * and spawn gap, a random draw into an invader kind and colour, and a word into points, plus
 * GameRules, which keeps the score, shield, level and the slot arrays invaders and mInvader (used
 * from index 1; index 0 is unused). The host calls tick() on each timer beat, which spawns, moves
 * and then lands invaders, and calls FireWord() for each typed word. GameRules calls the host back
 * for caption widths, timer changes, level-up pauses and game over. Time and random numbers come
 * from services() and read as 0 when the service is absent.
 */
#include "game/rules/game_rules.h"

#include "content/practice_files.h"
#include "practice/typing/sentence_rules.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"

#include <algorithm>
#include <cmath>

namespace qs {

// ---- Plain rules ---------------------------------------------------------------------

int tickIntervalMs(int level) {
    level = std::clamp(level, 1, kGameLevels);
    // Level 1 ticks every 800 ms; level 3 gives 266.67, which rounds to 267.
    return int(std::nearbyint(800.0 / level)); // half to even
}

float spawnGapSeconds(int level) {
    level = std::clamp(level, 1, kGameLevels);
    // Level 1 spawns every 2.3 s and level 5 every 1.5 s; each level shortens the gap by 0.2 s.
    return float(2.5 - 0.2 * level);
}

QString levelCaption(int index) {
    return QString::number(levelOfRow(index)) + QStringLiteral("Level");
}

// Row 0 of the list is the highest level; rowOfLevel is the exact inverse.
int levelOfRow(int index) {
    return kGameLevels - index;
}

int rowOfLevel(int level) {
    return kGameLevels - level;
}

int drawKindNumber(double r) {
    // Each of b = 1..9 covers only about a fiftieth of the range of r. For example, r = 0.17 gives
    // 9.5, which rounds to 10 (Normal). r = 0 always gives 1 (Fast), which is what a missing
    // random service yields.
    const int b = int(std::nearbyint(r * 50.0 + 1.0)); // half to even
    return std::clamp(b, 1, 51);
}

KindRow kindRow(int b) {
    struct Row {
        qint16 kind, speed, power;
        Rgb colour;
    };
    // b = 1..9: the special kinds and one Normal, coloured as the classic console palette.
    static constexpr Row kSpecial[9] = {
        {Fast, 20, 1, {0, 0, 128}},
        {Strong, 10, 2, {0, 128, 0}},
        {SpeedUpWizard, 20, 1, {0, 128, 128}},
        {PowerUpWizard, 10, 1, {128, 0, 0}},
        {NeighbourKiller, 10, 1, {128, 0, 128}},
        {ScreenClearer, 20, 1, {128, 128, 0}},
        {Normal, 10, 1, {192, 192, 192}},
        {SlowDown, 10, 1, {128, 128, 128}},
        {ShieldBonus, 10, 1, {0, 0, 255}},
    };
    // Out-of-range numbers are clamped, so kindRow never indexes past kSpecial.
    b = std::clamp(b, 1, 51);
    if (b <= 9) {
        const Row& r = kSpecial[b - 1];
        return {{r.speed, r.power, r.kind}, r.colour};
    }
    // b = 10..51: Normal in blues from 25 to 128.
    return {{10, 1, Normal}, {0, 0, int(std::nearbyint(2.5 * b))}};
}

// WCAG relative luminance: each sRGB channel is linearised, then weighted.
static double luminance(Rgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 (same luminance) to 21 (black on white), whichever argument is
    // lighter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Rgb> invaderPlate(Rgb ink) {
    // An ink that is readable on both ends of the sky gradient gets no plate.
    if (contrastRatio(ink, kBattleSkyTop) >= kLeastWordContrast &&
        contrastRatio(ink, kBattleSkyBottom) >= kLeastWordContrast)
        return std::nullopt;
    constexpr Rgb kDark{0x33, 0x33, 0x33}, kLight{0xFF, 0xFF, 0xFF};
    // Otherwise the plate is the dark grey or the white that contrasts more with the ink; a tie
    // goes to the dark grey.
    return contrastRatio(ink, kDark) >= contrastRatio(ink, kLight) ? kDark : kLight;
}

QString shotMessage(qint16 kind) {
    switch (kind) {
    case Fast:
        return QStringLiteral("Repulse fast invader!");
    case Strong:
        return QStringLiteral("Pepulse storong destuctive power!");
    case SpeedUpWizard:
        return QStringLiteral("Repulse same group speedup wizard invader!");
    case PowerUpWizard:
        return QStringLiteral("Repulse same group power up wizard invader!");
    case NeighbourKiller:
        return QStringLiteral("Killed the beside same group same time.");
    case ScreenClearer:
        return QStringLiteral("Kill all the same group on screen.");
    case SlowDown:
        return QStringLiteral("Make speed down same group");
    case ShieldBonus:
        return QStringLiteral("Increse the protection shied");
    default:
        return QString();
    }
}

// Points count code points, not UTF-16 units: a valid surrogate pair counts once, and a lone
// surrogate counts as one character.
int hitPoints(const QString& word) {
    qint64 characters = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // A surrogate pair is one character.
        if (word.at(i).isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate())
            ++i;
        ++characters;
    }
    // The cap keeps the product inside int even for a huge word.
    return int(std::min<qint64>(characters * kPointsPerCharacter, 1 << 30));
}

int pickWordIndex(double r, int count) {
    if (count <= 0)
        return 0;
    // The same draw as the sentence pages': the first and last entries come up half as
    // often as the others.
    return drawSentenceIndex(r, count);
}

QString shotWord(const QString& text) {
    return content::trimBlanks(text);
}

// ---- The game ------------------------------------------------------------------------

GameRules::GameRules(GameHost* host) : host_(host ? host : &noHost_) {}

double GameRules::now() const {
    Clock* c = services().clock;
    return c ? c->seconds() : 0.0;
}

double GameRules::random() const {
    Random* r = services().random;
    return r ? r->next() : 0.0;
}

void GameRules::playSound(const QString& name) const {
    QStrokeMain::PlayResSound(name);
}

void GameRules::LoadWords(const QStringList& lines) {
    // Only the first kGameWordLimit lines are kept; an empty list makes SpawnInvader do nothing.
    words_ = lines.mid(0, content::kGameWordLimit);
}

void GameRules::SelectLevel(int level) {
    level = std::clamp(level, 1, kGameLevels);
    // Changing level restarts the stage count and always turns the timer on at the new interval.
    mStagePoints = 0;
    mLevel = qint16(level);
    mSpawnGap = spawnGapSeconds(level);
    timerIntervalMs = tickIntervalMs(level);
    SwitchTimer(true);
}

void GameRules::SwitchTimer(bool on) {
    timerOn = on;
    host_->timerChanged(on, timerIntervalMs);
}

QString GameRules::PickWord() {
    if (words_.isEmpty())
        return QString();
    return words_.at(pickWordIndex(random(), int(words_.size())));
}

void GameRules::AssignKind(int slot) {
    const KindRow row = kindRow(drawKindNumber(random()));
    mInvader[size_t(slot)] = row.info;
    playSound(row.info.Kind == Normal ? kSndAttack : kSndWiz);
    invaders[size_t(slot)].colour = row.colour;
}

void GameRules::AddScore(int points) {
    mScore = Saturate16(qint64(mScore) + points);
    mStagePoints = Saturate16(qint64(mStagePoints) + points);
    // On level-up the timer is stopped first, so no tick runs during the host's pause; SelectLevel
    // then restarts it and clears mStagePoints. At the top level, points keep adding up without
    // any change.
    if (mStagePoints >= kStagePointsUp && mLevel < kGameLevels) {
        SwitchTimer(false);
        host_->levelUpPause();
        SelectLevel(mLevel + 1);
        host_->levelChosen(mLevel);
    }
}

void GameRules::DamageShield(qint32 points) {
    // A negative points value heals the shield; ShieldBonus passes -1.
    gLife = Saturate16(qint64(gLife) - points);
    if (gLife < 0) {
        SwitchTimer(false);
        // ending_ stays set while the host shows its game-over boxes, so tick() and FireWord()
        // ignore calls made from inside them. gameOvers_ lets CheckLanded notice that the game
        // ended.
        ending_ = true;
        ++gameOvers_;
        playSound(kSndDie);
        host_->gameOver();
        ResetGame();
        ending_ = false;
        return;
    }
    // A bonus above kFullShield raises gLife but leaves shownLife at its last value, so the meter
    // never passes full.
    if (gLife <= kFullShield)
        shownLife = gLife;
}

void GameRules::Say(const QString& text) {
    sayText = text;
    mSayTime = now();
}

void GameRules::ClearInvaders() {
    for (int s = 1; s <= kInvaderSlots; ++s)
        RemoveInvader(s);
}

void GameRules::ResetGame() {
    gLife = kFullShield;
    shownLife = kFullShield;
    mScore = 0;
    mStagePoints = 0;
    ClearInvaders();
}

void GameRules::Start() {
    SwitchTimer(true);
    mScore = 0;
    mStagePoints = 0;
    // AddScore(0) runs the level-up check once with the stage count at zero.
    AddScore(0);
}

void GameRules::tick() {
    if (ending_)
        return; // the game-over sequence is showing its boxes
    // Spawning before moving means a new invader already falls one step on the tick it appears.
    SpawnInvader();
    MoveInvaders();
    CheckLanded();
    // The spoken line clears once more than kSayClearSeconds have passed since the last Say().
    if (mSayTime && float(now() - *mSayTime) > float(kSayClearSeconds)) {
        sayText.clear();
        mSayTime.reset();
    }
}

void GameRules::SpawnInvader() {
    // No words (missing or empty word file): nothing appears and the game goes on.
    if (words_.isEmpty())
        return;
    // When no invader has spawned yet, one spawns at once; after that, only when more than
    // mSpawnGap seconds have passed.
    if (mLastSpawn && !(float(now() - *mLastSpawn) > mSpawnGap))
        return;
    // Slots are reused in rotation 1, 2, …, kInvaderSlots, 1, …; the oldest slot is overwritten.
    mSlot = mSlot < kInvaderSlots ? mSlot + 1 : 1;
    // An invader still in the slot (one slowed to a standstill) makes room, without
    // points and without damage.
    RemoveInvader(mSlot);
    Invader& inv = invaders[size_t(mSlot)];
    inv.caption = PickWord();
    inv.width = host_->captionWidthTw(inv.caption);
    inv.Top = 0;
    // A word wider than the area starts at its left edge.
    const int room = std::max(0, battleInnerWidthTw - inv.width);
    // Left is a random fraction of the free width. For example, room 3000 and a draw of 0.25 give
    // 750 twips.
    inv.Left = Saturate16(qint64(std::nearbyint(float(room) * float(random()))));
    inv.bold = false;
    inv.alive = true;
    AssignKind(mSlot);
    mLastSpawn = now();
}

void GameRules::MoveInvaders() {
    for (int s = 1; s <= kInvaderSlots; ++s) {
        Invader& inv = invaders[size_t(s)];
        if (!inv.alive)
            continue;
        const InvaderInfo& info = mInvader[size_t(s)];
        // An invader falls Speed × kFallStepTw twips per tick; a speed halved down to 0 leaves it
        // standing still.
        const qint16 step = Saturate16(qint64(info.Speed) * kFallStepTw);
        inv.Top = Saturate16(qint64(inv.Top) + step);
        // Special kinds toggle bold every tick, which makes them blink.
        if (info.Kind != Normal)
            inv.bold = !inv.bold;
    }
}

void GameRules::CheckLanded() {
    const auto onScreen = snapshot();
    const int overs = gameOvers_;
    for (int s = 1; s <= kInvaderSlots; ++s) {
        if (!onScreen[size_t(s)] || !invaders[size_t(s)].alive)
            continue; // removed by this scan before its turn
        // An invader lands only once its Top is strictly below the battle height.
        if (invaders[size_t(s)].Top <= kBattleHeightTw)
            continue;
        const qint16 kind = mInvader[size_t(s)].Kind;
        if (kind == SpeedUpWizard || kind == PowerUpWizard) {
            Say(kind == SpeedUpWizard ? kSaySpeedUp : kSayPowerUp);
            // The wizard is still alive at this point, so it doubles itself too. A landing
            // PowerUpWizard with power 1 therefore costs 2 shield points.
            for (int t = 1; t <= kInvaderSlots; ++t) {
                if (!invaders[size_t(t)].alive)
                    continue;
                InvaderInfo& other = mInvader[size_t(t)];
                qint16& value = kind == SpeedUpWizard ? other.Speed : other.Power;
                value = Saturate16(qint64(value) * 2);
            }
        }
        DamageShield(mInvader[size_t(s)].Power);
        if (gameOvers_ != overs)
            return; // the game ended: every invader is gone, later landings count for nothing
        RemoveInvader(s);
    }
}

void GameRules::FireWord(const QString& word) {
    if (ending_)
        return;
    for (int s = 1; s <= kInvaderSlots; ++s) {
        // Only an exact caption match hits, and only the lowest-numbered matching slot, so one
        // shot never removes duplicates.
        if (invaders[size_t(s)].alive && invaders[size_t(s)].caption == word) {
            HitInvader(s);
            return;
        }
    }
    playSound(kSndMiss);
    Say(kMissShot);
}

void GameRules::HitInvader(int slot) {
    playSound(kSndHit);
    // Points are taken from the caption before the slot is freed; the kind is read afterwards,
    // because RemoveInvader clears only alive.
    const int points = hitPoints(invaders[size_t(slot)].caption);
    RemoveInvader(slot);
    const qint16 kind = mInvader[size_t(slot)].Kind;
    const QString message = shotMessage(kind);
    if (!message.isEmpty())
        Say(message);
    switch (kind) {
    case NeighbourKiller:
        // The hit slot is already dead, so this removes the live invader with the lowest slot
        // number, wherever it stands on screen, and awards no points for it.
        for (int s = 1; s <= kInvaderSlots; ++s) {
            if (invaders[size_t(s)].alive) {
                RemoveInvader(s);
                break;
            }
        }
        break;
    case ScreenClearer:
        ClearInvaders();
        break;
    case SlowDown:
        for (int s = 1; s <= kInvaderSlots; ++s) {
            if (invaders[size_t(s)].alive) {
                qint16& speed = mInvader[size_t(s)].Speed;
                // Halving rounds half to even: 10 becomes 5, 5 becomes 2, and 1 becomes 0, which
                // stops that invader.
                speed = Saturate16(qint64(std::nearbyint(speed / 2.0))); // half to even
            }
        }
        break;
    case ShieldBonus:
        DamageShield(-1);
        break;
    default:
        break;
    }
    // Score is added last, so a level-up pause comes after the shot's effect has taken place.
    AddScore(points);
}

void GameRules::PlaceInvader(int slot, const QString& caption, qint16 top, qint16 left,
                             InvaderInfo info) {
    // Out-of-range slots are ignored. Placing an invader does not touch mSlot or mLastSpawn, so
    // the spawn rotation and timing go on as before.
    if (slot < 1 || slot > kInvaderSlots)
        return;
    Invader& inv = invaders[size_t(slot)];
    inv.alive = true;
    inv.caption = caption;
    inv.width = host_->captionWidthTw(caption);
    inv.Top = top;
    inv.Left = left;
    inv.bold = false;
    mInvader[size_t(slot)] = info;
    // A special kind's own colour; Normal ones in the darkest blue.
    inv.colour = kindRow(51).colour;
    // The lookup starts at b = 1, so each special kind gets its kSpecial colour; kindRow(7) is
    // Normal, but Normal never enters the loop and stays dark blue.
    for (int b = 1; b <= 9 && info.Kind != Normal; ++b) {
        if (kindRow(b).info.Kind == info.Kind) {
            inv.colour = kindRow(b).colour;
            break;
        }
    }
}

void GameRules::RemoveInvader(int slot) {
    if (slot >= 1 && slot <= kInvaderSlots)
        invaders[size_t(slot)].alive = false;
}

int GameRules::lowestInvader() const {
    int lowest = 0;
    for (int s = 1; s <= kInvaderSlots; ++s) {
        const Invader& inv = invaders[size_t(s)];
        // The lowest invader is the live one with the greatest Top; a tie keeps the lower slot,
        // and 0 means none is alive.
        if (inv.alive && (lowest == 0 || inv.Top > invaders[size_t(lowest)].Top))
            lowest = s;
    }
    return lowest;
}

int GameRules::invadersOnScreen() const {
    // Counting starts at begin() + 1 because slot 0 is never used.
    return int(std::count_if(invaders.begin() + 1, invaders.end(),
                             [](const Invader& i) { return i.alive; }));
}

std::array<bool, kInvaderSlots + 1> GameRules::snapshot() const {
    std::array<bool, kInvaderSlots + 1> alive{};
    for (int s = 1; s <= kInvaderSlots; ++s)
        alive[size_t(s)] = invaders[size_t(s)].alive;
    return alive;
}

} // namespace qs
