// The two-set key table against libhangul's own keyboard: the keys the table gives for a
// syllable compose back into that syllable, and every letter key comes back as itself.
#include "shell/input/hangul_composer.h"
#include "shell/input/two_set_keys.h"

#include <gtest/gtest.h>

using namespace qs;
using namespace qs::twoset;

// Round-trips all 11,172 syllables U+AC00..U+D7A3 through the composer. Each key's commit is
// collected, and the flush adds the last syllable still composing.
TEST(TwoSetKeys, EverySyllableComposesBackFromItsKeys) {
    HangulComposer composer;
    for (char16_t u = 0xAC00; u <= 0xD7A3; ++u) {
        QString keys;
        ASSERT_TRUE(appendKeys(QChar(u), keys));
        // Resetting keeps a previous syllable's pending jamo from joining with the next one's
        // keys.
        composer.reset();
        QString composed;
        for (QChar k : keys)
            composed += composer.process(char(k.unicode())).commit;
        composed += composer.flush();
        ASSERT_EQ(composed, QString(QChar(u))) << "keys " << keys.toStdString();
    }
}

// The cases cover syllables with double vowels and double finals (뷁, 닭), shifted keys (까, ㅒ, 쌰),
// and bare jamo, which give only their own keys.
TEST(TwoSetKeys, SyllablesAndJamoTakenApart) {
    const struct {
        const char* text;
        const char* keys;
    } cases[] = {
        {"안", "dks"}, {"녕", "sud"}, {"까", "Rk"}, {"뷁", "qnpfr"}, {"닭", "ekfr"},
        {"ㅘ", "hk"},  {"ㄳ", "rt"},  {"ㅒ", "O"},  {"ㅣ", "l"},     {"쌰", "Ti"},
    };
    for (const auto& c : cases) {
        QString keys;
        EXPECT_TRUE(appendKeys(QString::fromUtf8(c.text).at(0), keys)) << c.text;
        EXPECT_EQ(keys, QString::fromLatin1(c.keys)) << c.text;
    }
}

TEST(TwoSetKeys, LetterKeysComeBackThroughTheirJamo) {
    for (char k = 'a'; k <= 'z'; ++k)
        EXPECT_STREQ(keysOfJamo(jamoOfKey(QChar(k))), QByteArray(1, k).constData()) << k;
    // Shift types a jamo of its own on seven keys; on the others it types the plain one.
    const QString shifted = QStringLiteral("QWERTOP");
    for (char k = 'A'; k <= 'Z'; ++k) {
        // The seven shifted keys round-trip to themselves; any other capital must come back as its
        // lower-case letter.
        const char want = shifted.contains(QChar(k)) ? k : char(k - 'A' + 'a');
        EXPECT_STREQ(keysOfJamo(jamoOfKey(QChar(k))), QByteArray(1, want).constData()) << k;
    }
}

TEST(TwoSetKeys, OtherCharactersAreNotHangul) {
    // Only 0xAC00 and 0xD7A3, the two ends of the syllable range, count as Hangul. 0x3130 and
    // 0x3164 sit just outside the jamo range, and é and 一 are letters that are not ASCII.
    for (QChar c : QStringLiteral("a1 ,.Z\u00e9\u4e00\u3130\u3164\uac00\ud7a3")) {
        const bool hangul = c.unicode() == 0xAC00 || c.unicode() == 0xD7A3;
        EXPECT_EQ(isHangul(c), hangul) << int(c.unicode());
        QString keys;
        EXPECT_EQ(appendKeys(c, keys), hangul) << int(c.unicode());
        if (!hangul) {
            EXPECT_TRUE(keys.isEmpty());
            // jamoOfKey is non-zero here only for the ASCII letters in the string, 'a' and 'Z'.
            EXPECT_EQ(jamoOfKey(c) != 0, c.isLetter() && c.unicode() < 0x80);
        }
    }
    EXPECT_EQ(keysOfJamo(0x3130), nullptr);
    EXPECT_EQ(keysOfJamo(0x3164), nullptr);
}

// Digits, quotes and blanks before the first letter are skipped ("3월", "   하늘"). A line with no
// letter at all, including the empty one, starts alphanumeric.
TEST(TwoSetKeys, ALineStartsInTheModeOfItsFirstLetter) {
    const struct {
        const char* line;
        bool hangul;
    } cases[] = {
        {"바닷가 산책 ", true},
        {"ㄱ부터 ㅎ까지 ", true},
        {"Hello world ", false},
        {"TV를 보았다 ", false},
        {"3월의 바다 ", true},
        {"2026 Seoul ", false},
        {"   하늘 ", true},
        {" hello ", false},
        {"\"안녕,\" 하고 ", true},
        {"... ok ", false},
        {"12:30 ", false},
        {" ", false},
        {"", false},
        {"漢字 공부 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startsInHangul(QString::fromUtf8(c.line)), c.hangul) << c.line;
}
