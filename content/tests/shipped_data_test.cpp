// The practice material that ships with the program, read through the same library the
// pages use.
#include "content/practice_files.h"
#include "shell/input/hangul_composer.h"
#include "shell/input/two_set_keys.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qs::content;

namespace {

const QString kData = QStringLiteral(QS_CONTENT_DATA_DIR);

QByteArray rawBytes(const QString& name) {
    QFile f(QDir(kData).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

bool hasHangul(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
            return true;
    return false;
}

// Printable ASCII or modern Hangul syllables: what the practice text boxes can type.
bool typeable(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= 0x20 && u < 0x7F) || (u >= 0xAC00 && u <= 0xD7A3)))
            return false;
    }
    return true;
}

// What the practice boxes give for the line typed key by key on the two-set layout: each
// Hangul syllable's keys composed in Hangul mode, printable ASCII typed as itself (which
// ends the syllable being composed, as any key but a letter does in the boxes).
QString typedOnTwoSet(const QString& line) {
    qs::HangulComposer composer;
    QString typed;
    for (const QChar c : line) {
        QString keys;
        if (qs::twoset::appendKeys(c, keys)) {
            for (const QChar k : keys)
                typed += composer.process(char(k.unicode())).commit;
        } else {
            typed += composer.flush();
            // A character that no key gives shows as the replacement character.
            typed += c.unicode() >= 0x20 && c.unicode() < 0x7F ? c : QChar::ReplacementCharacter;
        }
    }
    return typed + composer.flush();
}

qsizetype countHangul(const QStringList& lines) {
    return std::count_if(lines.begin(), lines.end(), hasHangul);
}

QStringList shippedFiles() {
    return QDir(kData).entryList({QStringLiteral("*.QSD"), QStringLiteral("*.QSL")}, QDir::Files,
                                 QDir::Name);
}

TEST(ShippedData, EveryFileIsCp949WithCrLfLineEnds) {
    const QStringList names = shippedFiles();
    ASSERT_GE(names.size(), 13);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = rawBytes(name);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Every CR is followed by LF and every LF follows a CR.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "at byte " << i;
            } else if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
            }
        }
        const QString text = decodeCp949(bytes);
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
        const Encoded back = encodeCp949(text);
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.bytes, bytes);
    }
}

TEST(ShippedData, LevelWordFilesHoldAtLeast150WordsWithoutSpaces) {
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const LinesResult r = readLevelFile(kData, level);
        ASSERT_TRUE(r.ok());
        EXPECT_GE(r.lines.size(), 150);
        EXPECT_LE(r.lines.size(), kLevelLineLimit);
        EXPECT_EQ(QSet<QString>(r.lines.begin(), r.lines.end()).size(), r.lines.size());
        for (const QString& w : r.lines) {
            EXPECT_FALSE(w.isEmpty());
            EXPECT_FALSE(w.contains(QLatin1Char(' '))) << w.toStdString();
            EXPECT_TRUE(typeable(w)) << w.toStdString();
        }
    }
}

TEST(ShippedData, LevelWordsAreTypedMainlyWithTheLevelsKeysAndTheHomeRow) {
    const QString home = QStringLiteral("asdfghjkl;");
    struct Level {
        int index;
        QString keys;  // the keys the level drills
        QString extra; // keys learnt before that the level may lean on
        double minimum;
    };
    const Level levels[] = {
        {0, home, QString(), 0.85},
        {1, QStringLiteral("qwert"), QString(), 0.90},
        {2, QStringLiteral("rtfgvbyuhjnm"), QStringLiteral("qwert"), 0.95},
        {3, QStringLiteral("yuiop"), QString(), 0.85},
        {4, QStringLiteral("zxcvb"), QString(), 0.75},
        {5, QStringLiteral("nm,./"), QString(), 0.80},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE(l.index);
        const QString allowed = home + l.keys + l.extra;
        const LinesResult r = readLevelFile(kData, l.index);
        ASSERT_TRUE(r.ok());
        qsizetype letters = 0, inside = 0;
        for (const QString& w : r.lines) {
            qsizetype own = 0, in = 0;
            for (const QChar c : w) {
                own += l.keys.contains(c);
                in += allowed.contains(c);
            }
            EXPECT_GT(own, 0) << w.toStdString() << " drills none of the level's keys";
            EXPECT_GE(double(in) / w.size(), 0.6) << w.toStdString();
            letters += w.size();
            inside += in;
        }
        EXPECT_GE(double(inside) / letters, l.minimum);
    }
}

TEST(ShippedData, SayingsAndProverbsFitOnePracticeLine) {
    for (const int level : {6, 7}) {
        SCOPED_TRACE(level);
        const LinesResult r = readLevelFile(kData, level);
        ASSERT_TRUE(r.ok());
        EXPECT_GE(r.lines.size(), 60);
        EXPECT_EQ(QSet<QString>(r.lines.begin(), r.lines.end()).size(), r.lines.size());
        for (const QString& s : r.lines) {
            EXPECT_GE(s.size(), 1);
            EXPECT_LE(s.size(), kSayingMaxLength) << s.toStdString();
            EXPECT_EQ(s, s.trimmed()) << s.toStdString();
            EXPECT_TRUE(typeable(s)) << s.toStdString();
        }
        // Korean sayings and proverbs stand beside the English ones.
        EXPECT_GE(countHangul(r.lines), 30);
        EXPECT_GE(r.lines.size() - countHangul(r.lines), 30);
    }
}

TEST(ShippedData, GameWordsAreDistinctShortEnglishOrKoreanWords) {
    const LinesResult r = readGameWords(kData);
    ASSERT_TRUE(r.ok());
    EXPECT_GE(r.lines.size(), 400);
    // All of them are within the game's reach, with room for words the users add.
    EXPECT_EQ(readLines(kData, gameFileName()).lines.size(), r.lines.size());
    EXPECT_LE(r.lines.size(), 460);
    EXPECT_EQ(QSet<QString>(r.lines.begin(), r.lines.end()).size(), r.lines.size());
    qsizetype korean = 0;
    for (const QString& w : r.lines) {
        if (hasHangul(w)) {
            // Short common words: 2 to 4 syllables, Hangul alone.
            ++korean;
            EXPECT_GE(w.size(), 2) << w.toStdString();
            EXPECT_LE(w.size(), 4) << w.toStdString();
            for (const QChar c : w)
                EXPECT_TRUE(c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) << w.toStdString();
            continue;
        }
        EXPECT_GE(w.size(), 3) << w.toStdString();
        EXPECT_LE(w.size(), 10) << w.toStdString();
        for (const QChar c : w)
            EXPECT_TRUE(c >= QLatin1Char('a') && c <= QLatin1Char('z')) << w.toStdString();
    }
    EXPECT_GE(korean * 4, r.lines.size()) << "a quarter of the words or more are Korean";
}

TEST(ShippedData, LongTextsInEnglishAndKoreanReadAsSeveralParagraphs) {
    const QStringList titles = listLongTexts(kData);
    ASSERT_GE(titles.size(), 4);
    int korean = 0;
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_TRUE(isValidTitle(title));
        const TextResult r = readLongText(kData, title);
        ASSERT_TRUE(r.ok());
        const QStringList paragraphs = r.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_GE(paragraphs.size(), 3);
        for (const QString& p : paragraphs) {
            EXPECT_GE(p.size(), 40);
            EXPECT_TRUE(typeable(p));
        }
        // The file itself holds exactly those paragraphs, one per line.
        EXPECT_EQ(readLines(kData, title + QStringLiteral(".QSL")).lines, paragraphs);
        korean += hasHangul(r.text);
    }
    EXPECT_GE(korean, 6);
    EXPECT_GE(titles.size() - korean, 2);
}

TEST(ShippedData, EveryKoreanLineTypesRightFromItsTwoSetKeys) {
    qsizetype checked = 0;
    for (const QString& name : shippedFiles()) {
        SCOPED_TRACE(name.toStdString());
        const LinesResult r = readLines(kData, name);
        ASSERT_TRUE(r.ok());
        for (const QString& line : r.lines) {
            if (!hasHangul(line))
                continue;
            EXPECT_EQ(typedOnTwoSet(line), line);
            ++checked;
        }
    }
    // A helper that skipped every line would pass the loop above.
    EXPECT_GT(checked, 0);
}

} // namespace
