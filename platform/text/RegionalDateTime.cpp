#include "platform/text/RegionalDateTime.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace platform::text {
namespace {

// The short time format, which holds no zone, with seconds after the minutes
// joined by the same separator ("H:mm" gives "H:mm:ss", "h:mm AP" "h:mm:ss AP").
QString timeFormatWithSeconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // No locale's short form names the zone today; should one, it goes with its brackets.
    static const QRegularExpression zone(QStringLiteral("\\s*[(\\[]?\\bt+\\b[)\\]]?"));
    format.remove(zone);
    if (format.contains(QLatin1Char('s'))) return format.trimmed();
    const qsizetype minutes = format.indexOf(QLatin1String("mm"));
    if (minutes < 0) return QStringLiteral("HH:mm:ss");
    QChar separator = minutes > 0 ? format.at(minutes - 1) : QLatin1Char(':');
    if (separator.isLetter() || separator.isSpace()) separator = QLatin1Char(':');
    format.insert(minutes + 2, QString(separator) + QStringLiteral("ss"));
    return format.trimmed();
}

}  // namespace

QString regionalDate(const QString& stored, const QLocale& locale)
{
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : stored;
}

QString regionalTime(const QString& stored, const QLocale& locale)
{
    const QTime time = QTime::fromString(stored, QStringLiteral("HH:mm:ss"));
    return time.isValid() ? locale.toString(time, timeFormatWithSeconds(locale)) : stored;
}

}  // namespace platform::text
