/*
 * Reads one activity's configuration store. The store path is built from the activities folder and
 * the program name up to its first dot. The store's two button pictures are read as bytes and
 * decoded into images, and its display name comes from a caption row. A picture that cannot be
 * decoded throws, while a name that cannot be read comes back empty.
 */
#include "main/core/activities/ActivityConfig.h"

#include "common/activityconfig/ActivityConfig.h"

#include <QCoreApplication>

#include <stdexcept>

namespace activitypanel {

namespace {

constexpr int kActivityNameRow = 2;

// Turns one picture's bytes into an image. Bytes Qt cannot load throw a runtime_error naming the
// picture and the store, so readActivityPictures fails as a whole.
QImage decoded(const QByteArray& bytes, const QString& storePath, const char* which)
{
    QImage picture;
    if (!picture.loadFromData(bytes))
        throw std::runtime_error(
            QCoreApplication::translate("Lessondesk", "The %1 picture in %2 cannot be read.").arg(QLatin1String(which), storePath).toStdString());
    return picture;
}

}  // namespace

QString configStorePath(const QString& activitiesDir, const QString& program)
{
    // section(…, 0, 0) keeps the text before the first dot, so "01cardflip.exe" becomes
    // "01cardflip"; a name with no dot is kept whole.
    return activitiesDir + activityconfig::configStoreName(program.section(QLatin1Char('.'), 0, 0));
}

ActivityPictures readActivityPictures(const QString& storePath, const QString& interfaceLanguage)
{
    const activityconfig::ButtonPictures bytes = activityconfig::readButtonPictures(storePath, interfaceLanguage);
    return {decoded(bytes.normal, storePath, "normal"), decoded(bytes.highlighted, storePath, "highlighted")};
}

QString readActivityName(const QString& storePath, const QString& interfaceLanguage)
{
    try {
        // Any exception while reading the captions yields an empty name, which addButton then
        // replaces with the program's file name.
        return activityconfig::readCaptions(storePath, interfaceLanguage)(kActivityNameRow).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace activitypanel
