// The word game played without a window: the clock and random seams are faked and the
// tests call tick() and FireWord() directly.
#include "game/rules/game_rules.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

// Records what the rules ask of the window; a caption is 150 twips (10 pixels) a character.
class RecordingHost final : public GameHost {
  public:
    // The order in which the rules called levelUpPause and gameOver, so a test can check both what
    // was asked and that nothing else was.
    std::vector<std::string> calls;
    // Runs inside gameOver, so a test can look at the state, or call the rules, while the
    // game-over sequence is still running.
    std::function<void()> duringGameOver;
    std::function<void()> duringLevelUp;
    std::vector<int> chosenLevels;
    bool timerOn = false;
    int interval = 0;

    void timerChanged(bool on, int intervalMs) override {
        timerOn = on;
        interval = intervalMs;
    }
    // caption.size() counts UTF-16 units, so "cat" is 450 twips and a 60-character word is 9000.
    int captionWidthTw(const QString& caption) override { return int(caption.size()) * 150; }
    void levelUpPause() override {
        calls.push_back("levelUp");
        if (duringLevelUp)
            duringLevelUp();
    }
    void levelChosen(int level) override { chosenLevels.push_back(level); }
    void gameOver() override {
        calls.push_back("gameOver");
        if (duringGameOver)
            duringGameOver();
    }
};

// Takes the first of draws 1..9 whose kind matches. Any kind not found there gets row 51, a Normal
// invader.
InvaderInfo infoOf(qint16 kind) {
    for (int b = 1; b <= 9; ++b)
        if (kindRow(b).info.Kind == kind)
            return kindRow(b).info;
    return kindRow(51).info;
}

class Game : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Switched on so the sound checks below see what the rules play.
        QStrokeMain::SoundOn = true;
    }
    // A game running at `level` with no words to spawn, so only placed invaders move.
    void play(int level = 1) { game.SelectLevel(level); }
    // Every placed invader starts at Left 0 with the Speed and Power its kind has in the kind
    // table.
    void place(int slot, const QString& word, qint16 top = 0, qint16 kind = Normal) {
        game.PlaceInvader(slot, word, top, 0, infoOf(kind));
    }
    bool onScreen(int slot) const { return game.invaders[size_t(slot)].alive; }
    std::vector<int> slotsOnScreen() const {
        std::vector<int> found;
        for (int s = 1; s <= kInvaderSlots; ++s)
            if (onScreen(s))
                found.push_back(s);
        return found;
    }

    // Declared before game, so the host exists when game is built with its address and is
    // destroyed after it.
    RecordingHost host;
    GameRules game{&host};
};

// ---- Plain rules -----------------------------------------------------------------------

TEST(GameTables, TheTenLevels) {
    // These are 800 / level rounded half to even: 800 / 3 = 266.67 gives 267, 800 / 7 = 114.29
    // gives 114, and 800 / 9 = 88.89 gives 89.
    const int intervals[] = {800, 400, 267, 200, 160, 133, 114, 100, 89, 80};
    // These are 2.5 - 0.2 x level; they are compared as floats because the rules keep the gap in
    // single precision.
    const double gaps[] = {2.3, 2.1, 1.9, 1.7, 1.5, 1.3, 1.1, 0.9, 0.7, 0.5};
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(tickIntervalMs(level), intervals[level - 1]);
        EXPECT_FLOAT_EQ(spawnGapSeconds(level), float(gaps[level - 1]));
        // Row and level run opposite ways: row = 10 - level, so level 10 is row 0 and level 1 is
        // row 9.
        EXPECT_EQ(levelCaption(rowOfLevel(level)), QString::number(level) + "Level");
        EXPECT_EQ(levelOfRow(rowOfLevel(level)), level);
    }
    EXPECT_EQ(levelCaption(0), QStringLiteral("10Level"));
    EXPECT_EQ(levelCaption(9), QStringLiteral("1Level"));
}

TEST(GameTables, KindDrawAndItsRows) {
    struct Case {
        double r;
        int b;
        qint16 kind, speed, power;
        Rgb colour;
    };
    // b = r x 50 + 1 rounded half to even: 1/64 gives 1.78 and so 2, 0.041 gives 3.05 and so 3.
    // From b 10 up these rows are Normal, and their blue equals b x 2.5 rounded half to even, so b
    // 51 gives 127.5 and so 128.
    const Case cases[] = {
        {0.0, 1, Fast, 20, 1, {0, 0, 128}},
        {1.0 / 64, 2, Strong, 10, 2, {0, 128, 0}},
        {0.05, 4, PowerUpWizard, 10, 1, {128, 0, 0}}, // 3.5 rounds to the even 4
        {0.041, 3, SpeedUpWizard, 20, 1, {0, 128, 128}},
        {0.08, 5, NeighbourKiller, 10, 1, {128, 0, 128}},
        {0.1, 6, ScreenClearer, 20, 1, {128, 128, 0}},
        {0.12, 7, Normal, 10, 1, {192, 192, 192}},
        {0.14, 8, SlowDown, 10, 1, {128, 128, 128}},
        {0.16, 9, ShieldBonus, 10, 1, {0, 0, 255}},
        {0.18, 10, Normal, 10, 1, {0, 0, 25}},
        {0.2, 11, Normal, 10, 1, {0, 0, 28}},  // 27.5 rounds to the even 28
        {0.25, 14, Normal, 10, 1, {0, 0, 35}}, // 13.5 rounds to the even 14
        {0.75, 38, Normal, 10, 1, {0, 0, 95}}, // 38.5 rounds to the even 38
        {0.9999, 51, Normal, 10, 1, {0, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(drawKindNumber(c.r), c.b);
        const KindRow row = kindRow(c.b);
        EXPECT_EQ(row.info, (InvaderInfo{c.speed, c.power, c.kind}));
        EXPECT_EQ(row.colour, c.colour);
    }
}

// Samples r at evenly spaced midpoints. b is 1 only for r below 0.01 and 51 only for r from 0.99,
// while each b between covers a band of width 0.02, so the two ends come half as often.
TEST(GameTables, EndDrawsComeHalfAsOftenAsTheOthers) {
    std::map<int, int> count;
    constexpr int n = 100000;
    for (int i = 0; i < n; ++i)
        ++count[drawKindNumber((i + 0.5) / n)];
    // Every draw number 1..51 occurs, and no other.
    ASSERT_EQ(count.size(), 51u);
    EXPECT_NEAR(count[1], n / 100, 2);
    EXPECT_NEAR(count[51], n / 100, 2);
    for (int b = 2; b <= 50; ++b)
        EXPECT_NEAR(count[b], n / 50, 2) << b;
}

// The ratio is (lighter + 0.05) / (darker + 0.05) of the relative luminances, so the order of the
// two colours does not matter and black on white gives 1.05 / 0.05 = 21.
TEST(GameColours, ContrastRatioOfKnownPairs) {
    struct Case {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},      {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{128, 128, 128}, {128, 128, 128}, 1.0}, {{192, 192, 192}, kBattleSkyTop, 1.49},
        {{0, 0, 128}, {255, 255, 255}, 16.01},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.ratio;
}

// An ink without a plate is checked against both ends of the ground's gradient; an ink with a
// plate is checked only against its plate.
TEST(GameColours, EveryInvaderWordStandsOutFromWhatIsBehindIt) {
    for (int b = 1; b <= 51; ++b) {
        const Rgb ink = kindRow(b).colour;
        if (const std::optional<Rgb> plate = invaderPlate(ink)) {
            EXPECT_GE(contrastRatio(ink, *plate), kLeastWordContrast) << b;
        } else {
            EXPECT_GE(contrastRatio(ink, kBattleSkyTop), kLeastWordContrast) << b;
            EXPECT_GE(contrastRatio(ink, kBattleSkyBottom), kLeastWordContrast) << b;
        }
    }
    // The pale grey of Normal invaders needs a plate (about 1.5 : 1 on the sky); the
    // console's dark colours do not.
    EXPECT_TRUE(invaderPlate(Rgb{192, 192, 192}).has_value());
    EXPECT_FALSE(invaderPlate(Rgb{0, 0, 128}).has_value());
    EXPECT_FALSE(invaderPlate(Rgb{128, 0, 0}).has_value());
}

TEST(GameTables, WordIndexAndShotWordAndPoints) {
    struct Pick {
        double r;
        int count, index;
    };
    // The index is r x (count - 1) rounded half to even: 0.25 of 3 gives 0.5 and so 0, 0.26 gives
    // 0.52 and so 1, and 0.75 gives 1.5 and so 2. A list of one or of none always gives 0.
    const Pick picks[] = {{0.9, 1, 0},  {0.5, 0, 0},  {0.0, 3, 0},  {0.24, 3, 0},
                          {0.25, 3, 0}, {0.26, 3, 1}, {0.75, 3, 2}, {0.9999, 3, 2}};
    for (const Pick& p : picks)
        EXPECT_EQ(pickWordIndex(p.r, p.count), p.index) << p.r << " of " << p.count;

    EXPECT_EQ(shotWord(QStringLiteral("  cat  ")), QStringLiteral("cat"));
    // Only the space character is trimmed, so a leading tab stays part of the word.
    EXPECT_EQ(shotWord(QStringLiteral("\tcat ")), QStringLiteral("\tcat"));
    EXPECT_EQ(shotWord(QStringLiteral("   ")), QString());

    EXPECT_EQ(hitPoints(QStringLiteral("cat")), 30);
    // Each Hangul syllable counts as one character, 10 points each.
    EXPECT_EQ(hitPoints(QStringLiteral("가나다")), 30);
    EXPECT_EQ(hitPoints(QString::fromUtf8("\xF0\x9F\x98\x80")), 10); // one character
    EXPECT_EQ(hitPoints(QString()), 0);
}

// ---- Spawning ------------------------------------------------------------------------

TEST_F(Game, TheLowestInvaderIsTheOneNearestTheGround) {
    // An empty battle area has no lowest invader and gives 0.
    EXPECT_EQ(game.lowestInvader(), 0);
    struct Step {
        int slot;
        qint16 top; // -1: the slot's invader is removed
        int lowest;
    } steps[] = {
        {7, 300, 7}, {3, 900, 3},  {12, 900, 3}, // the same height: the lower slot
        {3, -1, 12}, {1, 100, 12}, {12, -1, 7},  {7, -1, 1}, {1, -1, 0},
    };
    for (const Step& s : steps) {
        if (s.top < 0)
            game.RemoveInvader(s.slot);
        else
            place(s.slot, QStringLiteral("w%1").arg(s.slot), s.top);
        EXPECT_EQ(game.lowestInvader(), s.lowest) << s.slot << " " << s.top;
    }
}

TEST_F(Game, FirstTickSpawnsAtOnceThenAfterMoreThanTheGap) {
    game.LoadWords({QStringLiteral("cat")});
    play(1);
    // With 0.5 the kind draw is 0.5 x 50 + 1 = 26, a Normal row with Speed 10.
    random.values = {0.5}; // Normal invaders
    game.tick();
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{1});
    // Speed 10 x 15 twips = 150, so a new invader has already fallen once in the tick that spawned
    // it.
    EXPECT_EQ(game.invaders[1].Top, 150); // it moves in the tick that made it
    // Exactly the 2.3-second gap of level 1 is not enough; only the tick 0.01 seconds later, past
    // the gap, spawns.
    clock.advance(2.3);
    game.tick();
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{1});
    clock.advance(0.01);
    game.tick();
    EXPECT_EQ(slotsOnScreen(), (std::vector<int>{1, 2}));

    // The clock counts on past midnight: spawns go on across it.
    game.SelectLevel(10);
    clock.secs = 86399.8;
    game.tick();
    clock.advance(0.51);
    game.tick();
    EXPECT_EQ(game.mSlot, 4);
}

TEST_F(Game, SpawnDrawsWordThenPlaceThenKind) {
    game.LoadWords({QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc")});
    game.battleInnerWidthTw = 6555;
    play(1);
    // The three draws go to the word (0.5 x 2 = 1, "bb"), the place across the area, then the kind
    // (0.0 gives b 1, Fast with Speed 20, so Top is 20 x 15 = 300).
    random.values = {0.5, 0.5, 0.0}; // "bb"; halfway; Fast
    game.tick();
    const Invader& inv = game.invaders[1];
    EXPECT_EQ(inv.caption, QStringLiteral("bb"));
    EXPECT_EQ(inv.Left, 3128); // (6555 - 300) x 0.5 = 3127.5, half to even
    EXPECT_EQ(game.mInvader[1], (InvaderInfo{20, 1, Fast}));
    EXPECT_EQ(inv.Top, 300);
    // bold toggles on every tick for a special kind, so the second tick turns it off.
    EXPECT_TRUE(inv.bold); // special kinds blink at every tick
    game.tick();
    EXPECT_FALSE(game.invaders[1].bold);
    EXPECT_EQ(sound.played, QStringList{kSndWiz});

    // A word wider than the area starts at its left edge.
    game.LoadWords({QString(60, u'w')});
    clock.advance(3);
    random.values = {0.0, 0.99, 0.5};
    game.tick();
    EXPECT_EQ(game.invaders[2].Left, 0);
    EXPECT_EQ(sound.played.last(), kSndAttack);
}

// Without words no invader spawns and mSlot stays 0, but the timer keeps running.
TEST_F(Game, NoWordsSpawnsNothingAndTheGameGoesOn) {
    play(1);
    for (int i = 0; i < 5; ++i) {
        game.tick();
        clock.advance(3);
    }
    EXPECT_EQ(game.invadersOnScreen(), 0);
    EXPECT_EQ(game.mSlot, 0);
    EXPECT_TRUE(game.timerOn);
    EXPECT_EQ(game.PickWord(), QString());
}

TEST_F(Game, OneWordGivesThatWordToEveryInvaderAndAFileKeeps500Lines) {
    game.LoadWords({QStringLiteral("only")});
    play(10);
    for (int i = 0; i < 5; ++i) {
        // The first draw changes each time, yet with one word every index is 0.
        random.values = {0.1 * i, 0.5, 0.5};
        game.tick();
        clock.advance(0.6);
    }
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(game.invaders[size_t(s)].caption, QStringLiteral("only"));

    QStringList many;
    // 600 lines are given and only the first 500 are kept, unchanged, so the last word is "499".
    for (int i = 0; i < 600; ++i)
        many << QString::number(i);
    game.LoadWords(many);
    EXPECT_EQ(game.mWordCount(), 500);
    EXPECT_EQ(game.mWords().last(), QStringLiteral("499"));
}

// mSlot 50 makes the next spawn wrap round to slot 1, where a Speed 0 invader sits at 2000.
TEST_F(Game, ASpawnIntoAnOccupiedSlotRemovesTheOldInvaderWithoutDamage) {
    game.LoadWords({QStringLiteral("new")});
    place(1, QStringLiteral("stuck"), 2000, Normal);
    game.mInvader[1].Speed = 0;
    game.mSlot = 50;
    play(1);
    random.values = {0.0, 0.0, 0.5}; // a Normal invader
    game.tick();
    // The old invader is simply replaced: it costs no shield and gives no points.
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{1});
    EXPECT_EQ(game.invaders[1].caption, QStringLiteral("new"));
    EXPECT_EQ(game.invaders[1].Top, 150);
    EXPECT_EQ(game.gLife, 10);
    EXPECT_EQ(game.mScore, 0);
}

// ---- Firing --------------------------------------------------------------------------

TEST_F(Game, AShotHitsTheLowestSlotWithExactlyThatWord) {
    // Both slots 9 and 4 hold "cat"; the lower slot, 4, is hit, and "Cat" is a different word
    // because the match is exact.
    play(1);
    place(9, QStringLiteral("cat"));
    place(4, QStringLiteral("cat"));
    place(2, QStringLiteral("Cat"));
    game.FireWord(QStringLiteral("cat"));
    EXPECT_EQ(slotsOnScreen(), (std::vector<int>{2, 9}));
    // Three characters give 30 points to both the score and the stage points.
    EXPECT_EQ(game.mScore, 30);
    EXPECT_EQ(game.mStagePoints, 30);
    EXPECT_EQ(sound.played, QStringList{kSndHit});

    // Cat is not hit by cat.
    game.FireWord(QStringLiteral("cat"));
    game.FireWord(QStringLiteral("cat"));
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{2});
    EXPECT_EQ(game.sayText, kMissShot);
    EXPECT_EQ(sound.played.last(), kSndMiss);
    EXPECT_EQ(game.mScore, 60);
}

TEST_F(Game, AMissMessageStaysUntilATickMoreThanFiveSecondsLater) {
    // A shot works even before a game runs: an empty word finds no invader and gives the miss
    // message and sound.
    game.FireWord(QString()); // Enter on an empty box before any game
    EXPECT_EQ(game.sayText, kMissShot);
    EXPECT_EQ(sound.played, QStringList{kSndMiss});
    clock.advance(60);
    EXPECT_EQ(game.sayText, kMissShot); // only ticks clear it
    play(1);
    game.Say(QStringLiteral("x"));
    // A message clears only on a tick more than 5 seconds after it was shown: at 5.00 it stays, at
    // 5.01 it clears and mSayTime is emptied.
    clock.advance(5);
    game.tick();
    EXPECT_EQ(game.sayText, QStringLiteral("x"));
    clock.advance(0.01);
    game.tick();
    EXPECT_EQ(game.sayText, QString());
    EXPECT_FALSE(game.mSayTime.has_value());
}

TEST_F(Game, ShotEffectsOfTheSpecialKinds) {
    play(1);
    // NeighbourKiller in slot 7 with others in 3 and 12: 3 goes too, only 7's word scores.
    place(7, QStringLiteral("seven"), 0, NeighbourKiller);
    place(3, QStringLiteral("three"));
    place(12, QStringLiteral("twelve"));
    game.FireWord(QStringLiteral("seven"));
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{12});
    EXPECT_EQ(game.mScore, 50);
    EXPECT_EQ(game.sayText, QStringLiteral("Killed the beside same group same time."));
    EXPECT_EQ(game.gLife, 10);

    // ScreenClearer: everything else goes, without points.
    place(1, QStringLiteral("clear"), 0, ScreenClearer);
    place(30, QStringLiteral("far"));
    game.FireWord(QStringLiteral("clear"));
    EXPECT_TRUE(slotsOnScreen().empty());
    EXPECT_EQ(game.mScore, 100);
    EXPECT_EQ(game.sayText, QStringLiteral("Kill all the same group on screen."));

    // The four that only speak.
    const qint16 speakers[] = {Fast, Strong, SpeedUpWizard, PowerUpWizard};
    // These four kinds only set the message; the Normal invader beside them keeps its Speed and
    // Power.
    for (qint16 kind : speakers) {
        place(5, QStringLiteral("w"), 0, kind);
        place(6, QStringLiteral("other"), 0, Normal);
        game.FireWord(QStringLiteral("w"));
        EXPECT_EQ(game.sayText, shotMessage(kind));
        EXPECT_EQ(game.mInvader[6], infoOf(Normal));
    }
}

TEST_F(Game, SlowDownHalvesTheOthersSpeedsHalfToEven) {
    play(1);
    place(1, QStringLiteral("slow"), 0, SlowDown);
    const qint16 speeds[] = {20, 10, 5, 1};
    // Halves rounded half to even: 5 / 2 = 2.5 gives 2 and 1 / 2 = 0.5 gives 0.
    const qint16 halved[] = {10, 5, 2, 0};
    for (int i = 0; i < 4; ++i) {
        place(i + 2, QStringLiteral("o%1").arg(i), 1000);
        game.mInvader[size_t(i + 2)].Speed = speeds[i];
    }
    game.FireWord(QStringLiteral("slow"));
    EXPECT_EQ(game.sayText, QStringLiteral("Make speed down same group"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.mInvader[size_t(i + 2)].Speed, halved[i]) << speeds[i];
    game.tick();
    // Slot 5 had Speed 1, halved to 0, so it no longer falls.
    EXPECT_EQ(game.invaders[5].Top, 1000); // speed 0 stays where it is
}

TEST_F(Game, ShieldBonusAboveTenKeepsTheMeterAtTen) {
    play(1);
    place(1, QStringLiteral("bonus"), 0, ShieldBonus);
    game.FireWord(QStringLiteral("bonus"));
    EXPECT_EQ(game.sayText, QStringLiteral("Increse the protection shied"));
    // gLife may go above 10, but shownLife, which drives the meter, stays at 10.
    EXPECT_EQ(game.gLife, 11);
    EXPECT_EQ(game.shownLife, 10);
    // 4100 + 150 = 4250 lands; each landing costs Power 1, so gLife goes 11, 10, 9 and the meter
    // shows 10, 10, 9.
    place(2, QStringLiteral("x"), 4100);
    game.tick();
    EXPECT_EQ(game.gLife, 10);
    EXPECT_EQ(game.shownLife, 10);
    place(2, QStringLiteral("x"), 4100);
    game.tick();
    EXPECT_EQ(game.shownLife, 9);
}

// ---- Landing -------------------------------------------------------------------------

TEST_F(Game, LandsOnlyPastTheOuterHeight) {
    play(1);
    // An invader lands only when Top is above 4170 after the move; 4020 + 150 = 4170 exactly stays
    // on screen.
    place(1, QStringLiteral("past"), 4050); // 4200 after the move
    place(2, QStringLiteral("edge"), 4020); // exactly 4170
    game.tick();
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{2});
    EXPECT_EQ(game.gLife, 9);
    EXPECT_EQ(game.shownLife, 9);
}

TEST_F(Game, LandingsInOneTickAreTakenInSlotOrder) {
    struct Case {
        int wizard;
        int other;
        qint16 otherKind;
        qint16 lifeAfter;
    };
    // A PowerUpWizard landing doubles every Power, including its own. In slot 3 it lands first and
    // costs 2, then the Normal in slot 8 costs 2; in slot 8 the Normal in slot 3 has already cost
    // 1. A Strong invader costs 2 x 2 = 4.
    const Case cases[] = {
        {3, 8, Normal, 10 - 2 - 2}, // the Normal one's Power is doubled first
        {8, 3, Normal, 10 - 1 - 2}, // the Normal one lands first
        {3, 8, Strong, 10 - 2 - 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wizard);
        game.ResetGame();
        play(1);
        place(c.wizard, QStringLiteral("wiz"), 4100, PowerUpWizard);
        place(c.other, QStringLiteral("other"), 4100, c.otherKind);
        place(20, QStringLiteral("high"), 0);
        game.tick();
        EXPECT_EQ(game.gLife, c.lifeAfter);
        EXPECT_EQ(game.sayText, kSayPowerUp);
        EXPECT_EQ(slotsOnScreen(), std::vector<int>{20});
        EXPECT_EQ(game.mInvader[20].Power, 2);
    }
}

TEST_F(Game, SpeedUpWizardLandingDoublesEverySpeed) {
    play(1);
    // Slots 1 and 3 are still high after the move; the wizard in slot 2 lands, costs its Power 1
    // and doubles each Speed, its own too: 20 to 40 and 10 to 20.
    place(2, QStringLiteral("wiz"), 4100, SpeedUpWizard);
    place(1, QStringLiteral("a"), 0, Fast);
    place(3, QStringLiteral("b"), 0, Normal);
    game.tick();
    EXPECT_EQ(game.sayText, kSaySpeedUp);
    EXPECT_EQ(game.mInvader[1].Speed, 40);
    EXPECT_EQ(game.mInvader[3].Speed, 20);
    EXPECT_EQ(game.mInvader[2].Speed, 40); // itself included, before it is removed
    EXPECT_EQ(game.gLife, 9);
    EXPECT_EQ(slotsOnScreen(), (std::vector<int>{1, 3}));
}

TEST_F(Game, TenLandingsLeaveShieldZeroAndTheEleventhEndsTheGame) {
    play(3);
    // The score added at level 3 is checked inside gameOver, before the reset clears it.
    game.AddScore(230);
    qint16 lifeSeen = 99;
    qint16 scoreSeen = 0;
    host.duringGameOver = [&] {
        lifeSeen = game.gLife;
        scoreSeen = game.mScore;
        EXPECT_FALSE(game.timerOn);
        EXPECT_FALSE(host.timerOn);
    };
    // Ten Power 1 landings bring the shield from 10 to exactly 0; the game ends only when it goes
    // below 0.
    for (int i = 1; i <= 10; ++i) {
        place(1, QStringLiteral("x"), 4100);
        game.tick();
    }
    EXPECT_EQ(game.gLife, 0);
    EXPECT_TRUE(game.timerOn);
    EXPECT_TRUE(host.calls.empty());
    place(1, QStringLiteral("x"), 4100);
    game.tick();
    EXPECT_EQ(host.calls, std::vector<std::string>{"gameOver"});
    // Inside gameOver the shield reads -1, the score is still 230 and both timer flags are off;
    // after it returns the game is reset at the same level with the timer off.
    EXPECT_EQ(lifeSeen, -1);
    EXPECT_EQ(scoreSeen, 230);
    EXPECT_EQ(sound.played.last(), kSndDie);
    // Reset: a fresh game at the same level, idle.
    EXPECT_EQ(game.gLife, 10);
    EXPECT_EQ(game.shownLife, 10);
    EXPECT_EQ(game.mScore, 0);
    EXPECT_EQ(game.mStagePoints, 0);
    EXPECT_EQ(game.mLevel, 3);
    EXPECT_FALSE(game.timerOn);
}

TEST_F(Game, ALandingThatEndsTheGameSkipsTheLaterLandingsOfItsTick) {
    play(1);
    // With the shield at 0, the landing of slot 1 ends the game. Slots 2 and 3 never land, so no
    // speed-up message is shown and the reset leaves no invader.
    game.gLife = 0;
    place(1, QStringLiteral("a"), 4100);
    place(2, QStringLiteral("wiz"), 4100, SpeedUpWizard);
    place(3, QStringLiteral("c"), 4100, Strong);
    game.tick();
    EXPECT_EQ(host.calls, std::vector<std::string>{"gameOver"});
    EXPECT_EQ(game.gLife, 10);
    EXPECT_EQ(game.sayText, QString()); // the wizard never landed
    EXPECT_TRUE(slotsOnScreen().empty());
}

TEST_F(Game, NothingMovesOrFiresWhileTheGameOverSequenceRuns) {
    play(1);
    game.gLife = 0;
    place(1, QStringLiteral("a"), 4100);
    // Inside gameOver the tick and the shot are ignored, so slot 5 neither falls from 100 nor is
    // hit.
    host.duringGameOver = [&] {
        place(5, QStringLiteral("late"), 100);
        game.tick();
        game.FireWord(QStringLiteral("late"));
        EXPECT_TRUE(onScreen(5));
        EXPECT_EQ(game.invaders[5].Top, 100);
    };
    game.tick();
    EXPECT_EQ(game.gameOvers(), 1);
}

// ---- Score and level -----------------------------------------------------------------

TEST_F(Game, LevelUpAtAThousandStagePointsBelowLevelTen) {
    play(4);
    // 990 + 10 for "x" reaches 1000 stage points at level 4. During levelUpPause the timer is off;
    // then level 5 is chosen with an interval of 800 / 5 = 160 and a gap of 2.5 - 1.0 = 1.5. Stage
    // points go back to 0, while the score and shield stay.
    game.AddScore(990);
    bool timerDuringBox = true;
    host.duringLevelUp = [&] { timerDuringBox = game.timerOn || host.timerOn; };
    place(6, QStringLiteral("x"));
    game.FireWord(QStringLiteral("x"));
    EXPECT_EQ(host.calls, std::vector<std::string>{"levelUp"});
    EXPECT_FALSE(timerDuringBox);
    EXPECT_EQ(host.chosenLevels, std::vector<int>{5});
    EXPECT_EQ(game.mLevel, 5);
    EXPECT_EQ(game.mStagePoints, 0);
    EXPECT_EQ(game.mScore, 1000);
    EXPECT_TRUE(host.timerOn);
    EXPECT_EQ(host.interval, 160);
    EXPECT_FLOAT_EQ(game.mSpawnGap, 1.5f);
    EXPECT_EQ(game.gLife, 10);

    host.calls.clear();
    // At level 10 there is no higher level, so stage points keep adding up past 1000 and
    // levelUpPause is never called.
    play(10);
    game.AddScore(990);
    game.AddScore(10);
    game.AddScore(500);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(game.mLevel, 10);
    EXPECT_EQ(game.mStagePoints, 1500);
}

TEST_F(Game, StartResetsTheScoreButKeepsShieldAndInvaders) {
    play(2);
    game.AddScore(120);
    game.gLife = 7;
    place(4, QStringLiteral("stay"), 900);
    game.SwitchTimer(false);
    // Start resets only the score and stage points; the shield of 7, the level and the invader in
    // slot 4 carry over.
    game.Start();
    EXPECT_TRUE(game.timerOn);
    EXPECT_EQ(game.mScore, 0);
    EXPECT_EQ(game.mStagePoints, 0);
    EXPECT_EQ(game.gLife, 7);
    EXPECT_EQ(game.mLevel, 2);
    EXPECT_EQ(slotsOnScreen(), std::vector<int>{4});
}

// The 16-bit values stop at their ends: no wrap, and the game stays playable.
TEST_F(Game, SixteenBitValuesSaturate) {
    play(10);
    game.mScore = 32760;
    game.mStagePoints = 32760;
    // 32760 + 30 stops at 32767 in both values instead of wrapping below 0.
    place(1, QStringLiteral("cat"));
    game.FireWord(QStringLiteral("cat"));
    EXPECT_EQ(game.mScore, 32767);
    EXPECT_EQ(game.mStagePoints, 32767);

    // Doubling stops at 32767, and so does the fall of Speed x 15.
    game.gLife = 32767;
    place(3, QStringLiteral("wiz"), 4100, SpeedUpWizard);
    game.mInvader[3].Power = 20000;
    place(4, QStringLiteral("pow"), 4100, PowerUpWizard);
    place(10, QStringLiteral("fast"), 0);
    game.mInvader[10].Speed = 20000;
    game.tick();
    EXPECT_EQ(game.invaders[10].Top, 32767); // 20000 x 15 stops at the end and lands
    EXPECT_EQ(game.mInvader[10].Speed, 32767);
    EXPECT_EQ(game.mInvader[10].Power, 2);
    EXPECT_EQ(game.gLife, 32767 - 20000 - 2 - 2);
    EXPECT_TRUE(slotsOnScreen().empty());

    game.gLife = 32767;
    place(5, QStringLiteral("bonus"), 0, ShieldBonus);
    game.FireWord(QStringLiteral("bonus"));
    // A ShieldBonus at 32767 leaves the shield at 32767.
    EXPECT_EQ(game.gLife, 32767);

    // Leaving the page takes gLife + 1 off: a full 16-bit shield still ends the game.
    game.DamageShield(qint32(game.gLife) + 1);
    EXPECT_EQ(game.gameOvers(), 1);
    EXPECT_EQ(Saturate16(-40000), -32768);
}

} // namespace
