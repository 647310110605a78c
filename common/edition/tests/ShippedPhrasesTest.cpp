// Every letter of every shipped phrase can be played: each subjects folder of
// the content names the language it teaches, and each character of its phrases
// (blanks aside) is a key of that language's on-screen keyboards. A character
// without a key could never be picked in the duel nor entered in the spelling game.
#include "common/edition/Editions.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace edition;

namespace {

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString();
    return document.object();
}

}  // namespace

TEST(ShippedPhrases, EveryLetterIsOnItsEditionsKeyboard)
{
    const QDir subjects(QStringLiteral(DVL_CONTENT_DIR "/subjects"));
    const QStringList folders = subjects.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty()) << subjects.path().toStdString();
    int phrases = 0;
    for (const QString& folderName : folders) {
        const QDir folder(subjects.filePath(folderName));
        SCOPED_TRACE(folder.path().toStdString());
        const QJsonObject languageFile = readObject(folder.filePath("language.json"));
        const auto language = findTargetLanguage(languageFile.value("language").toString());
        ASSERT_TRUE(language) << "no edition teaches " << languageFile.value("language").toString().toStdString();
        const QString keys = keyboardLetters(*language);

        for (const QString& name : folder.entryList({"*.json"}, QDir::Files)) {
            if (name == QLatin1String("language.json")) continue;
            for (const QJsonValue phrase : readObject(folder.filePath(name)).value("phrases").toArray()) {
                const QString text = phrase.toObject().value("phrase").toString();
                ++phrases;
                for (const char32_t c : text.toUcs4()) {
                    if (c == U' ') continue;
                    const char32_t upper = QChar::toUpper(c);
                    EXPECT_TRUE(keys.contains(QString::fromUcs4(&upper, 1)))
                        << name.toStdString() << ": \"" << text.toStdString() << "\" has no key for "
                        << QString::fromUcs4(&c, 1).toStdString();
                }
            }
        }
    }
    EXPECT_GT(phrases, 0);
}

// The Spanish translations read as a learner in Spain reads them: a word that
// means something else there ("las medias" are tights, "el techo" a ceiling)
// comes second if at all, and no regional or wrong word stands alone.
TEST(ShippedPhrases, SpanishTranslationsReadAsInSpain)
{
    struct Case {
        const char* file;
        const char* phrase;
        QStringList spanish;
    };
    const Case cases[] = {
        {"at_the_restaurant.json", "le plat du jour", {"el plato del día"}},
        {"clothes.json", "les chaussettes", {"los calcetines", "las medias"}},
        {"the_house.json", "le toit", {"el tejado", "el techo"}},
        {"greetings.json", "Salut", {"Hola", "Hasta luego"}},
    };
    const QDir french(QStringLiteral(DVL_CONTENT_DIR "/subjects/french"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        QStringList found;
        int matches = 0;
        for (const QJsonValue phrase : readObject(french.filePath(c.file)).value("phrases").toArray()) {
            if (phrase.toObject().value("phrase").toString() != QLatin1String(c.phrase)) continue;
            ++matches;
            for (const QJsonValue text : phrase.toObject().value("Spanish").toArray()) found << text.toString();
        }
        EXPECT_EQ(matches, 1);
        EXPECT_EQ(found, c.spanish);
    }
}
