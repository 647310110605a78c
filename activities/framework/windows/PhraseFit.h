#pragma once

// Labels that show phrases and translations: the study list may hold texts of up
// to 65 characters, so such a label wraps its text and, where the longest text
// it will show does not fit at its design size, takes the largest smaller size
// at which every one does (never below kSmallestPhrasePoints).
#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;

namespace activity {

inline constexpr qreal kSmallestPhrasePoints = 8;

// Whether the text, drawn by this label in this font, stays within the label's
// text rectangle (wrapped as the label wraps).
bool labelTextFits(const QLabel& label, const QFont& font, const QString& text);

// Turns word wrap on and sets the label's font to the largest size, from
// designPoints down in half points, at which every one of texts fits the label;
// kSmallestPhrasePoints when none does. Returns the size it set.
qreal fitPhraseLabel(QLabel* label, qreal designPoints, const QStringList& texts);

// The same from the size the label had when it was first fitted, so a label
// that shows one text after another never stays smaller than the next needs.
qreal fitPhraseLabel(QLabel* label, const QStringList& texts);

}  // namespace activity
