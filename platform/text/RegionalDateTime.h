#pragma once

#include <QLocale>
#include <QString>

namespace platform::text {

// A stored date ("yyyy-MM-dd") in the locale's short date form, so the score
// window and the results window show a result's date alike. A text that is no
// such date is returned as stored.
QString regionalDate(const QString& stored, const QLocale& locale = QLocale::system());

// A stored time ("HH:mm:ss") in the locale's short time form with seconds added
// and no time zone (a stored time has none). A text that is no such time is
// returned as stored.
QString regionalTime(const QString& stored, const QLocale& locale = QLocale::system());

}  // namespace platform::text
