#pragma once

#include <QString>

namespace platform::text {

// The one form every phrase text is studied in (NFC): a letter and an accent
// stored as two code points become the one accented letter, so an activity
// never splits them into two tiles, cells or guesses.
inline QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

}  // namespace platform::text
