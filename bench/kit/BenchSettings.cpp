/*
 * Builds the "dvlfre" subject settings over a bench folder's Subjects and Custom folders, with
 * each caption read as its row number.
 */
#include "bench/kit/BenchSettings.h"

namespace benchkit {

subjects::SubjectSettings subjectSettings(const QString& folder)
{
    subjects::SubjectSettings settings;
    settings.programCode = QStringLiteral("dvlfre");
    settings.languageCode = QStringLiteral("fre");
    settings.installedSubjectsDir = folder + "/Subjects/";
    settings.virtualSubjectsDir = folder + "/Custom/";
    settings.caption = [](caption::Row row) { return QString::number(row); };
    return settings;
}

}  // namespace benchkit
