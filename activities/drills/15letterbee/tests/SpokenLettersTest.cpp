// The spoken letters built into the program: every letter of every edition's
// keyboard is said from a recording of its language, except the ones its
// language has none for, and every recording is a sound.
#include "activities/drills/15letterbee/rules/LetterKeys.h"
#include "activities/drills/15letterbee/rules/LetterSounds.h"
#include "activities/drills/15letterbee/window/LetterSound.h"

#include "platform/ui/Resources.h"

#include <QDir>
#include <QList>

#include <gtest/gtest.h>

using namespace letterbee;

// Checks that every key of each edition's keyboard is said exactly when a recording exists for its
// language, and that each language's sound folder holds the names it needs and only WAV
// recordings. Each key's character is turned into a name by letterSoundName and looked up through
// hasLetterSound, so the naming rule and the recordings are tested together.
TEST(SpokenLetters, EveryKeyOfEveryEditionIsSaidExceptWhereItsLanguageHasNoRecording)
{
    struct Keyboard {
        const char* language;
        // Matched one character at a time with QString::contains, so each listed key is a single
        // character of the alphabet.
        QString unsaid;  // the keys no recording of the language says
    };
    const std::vector<Keyboard> keyboards = {
        {"English", "0123456789?!"},
        {"Spanish", "0123456789-"},
        {"French", "?!"},
        {"German", "?!ÞŸË"},
    };
    for (const Keyboard& keyboard : keyboards) {
        // toUcs4 walks the alphabet by code point, so each character is one key even outside the
        // Basic Multilingual Plane.
        for (const uint code : alphabetFor(keyboard.language).toUcs4()) {
            const auto c = static_cast<char32_t>(code);
            const QString letter = QString::fromUcs4(&c, 1);
            const QString name = letterSoundName(letter, keyboard.language);
            // A recording for a key listed as unsaid fails just as a missing recording for any
            // other key does.
            EXPECT_EQ(hasLetterSound(name, keyboard.language), !keyboard.unsaid.contains(letter))
                << keyboard.language << " " << letter.toStdString() << " as " << name.toStdString();
        }
    }
    // Italian has no spoken letters at all.
    for (const uint code : alphabetFor("Italian").toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        EXPECT_FALSE(hasLetterSound(letterSoundName(QString::fromUcs4(&c, 1), "Italian"), "Italian"));
    }
}

TEST(SpokenLetters, EachLanguageHasItsNamesAndEveryRecordingIsASound)
{
    const std::vector<std::pair<QString, QStringList>> extras = {
        {"English", {"-"}},
        {"French", {"-", "0", "9", ":", ";", "C_", "OE"}},
        {"German", {"&", "-", "0", "9", ":", ";", "A2", "B2", "O2", "U2"}},
        {"Spanish", {"NN"}},
    };
    for (const auto& [language, names] : extras) {
        QStringList expected = names;
        // Names every tested language must have on top of its own extras, the lower-case
        // exclamacion included.
        expected << QStringList{"A", "M", "Z", "'", ",", ".", "EXCLAMACION", "INTERROGACION", "exclamacion"};
        for (const QString& name : expected)
            EXPECT_TRUE(hasLetterSound(name, language)) << language.toStdString() << " " << name.toStdString();

        const QString folder = ":/" + letterSoundType(language);
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // The language's folder is read from the program's resources and must hold at least 31
        // files.
        EXPECT_GE(files.size(), 31) << language.toStdString();
        for (const QString& file : files) {
            const QByteArray wave = platform::ui::resource(letterSoundType(language), file);
            EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 4) == "WAVE") << file.toStdString();
            // More than 2205 bytes, so an empty or header-only file fails.
            EXPECT_GT(wave.size(), 22050 / 10) << file.toStdString() << ": less than a moment of speech";
        }
    }
}
