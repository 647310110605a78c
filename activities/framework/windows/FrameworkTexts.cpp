#include "activities/framework/windows/FrameworkTexts.h"

#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>

namespace activity {

QString vendorWebAddress()
{
    return QStringLiteral("www.dravolin.example");
}

QString olderVersionText(const QString& activityName)
{
    // Read in the learner's interface language: the study list has set it by the time a store fails.
    const QString subject =
        activityName.isEmpty() ? QCoreApplication::translate("Activity", "this activity") : activityName;
    return QCoreApplication::translate("Activity",
                                       "Sorry but you are using an older version of %1 and it is not compatible "
                                       "with the other modules. Please download a  FREE update from %2.")
        .arg(subject, vendorWebAddress());
}

QString studyListRefusedText(const QString& reason)
{
    // The Spanish has no %1: the reason is technical and in English, so only the
    // English half gives it.
    const char* const text = QT_TRANSLATE_NOOP("Activity", "This activity cannot start: its study list could not be "
                                                           "read (%1).\nPlease start it again from the main program.");
    return QString::fromUtf8(text).arg(reason) + QStringLiteral("\n\n") + platform::ui::spanishText("Activity", text);
}

QString scoreNotStoredText()
{
    return QCoreApplication::translate("Activity", "Sorry, your result could not be saved.");
}

}  // namespace activity
