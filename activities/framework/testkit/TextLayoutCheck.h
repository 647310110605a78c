#pragma once

// Checks a window laid out from a study list of long phrases: every visible
// label's text fits its rectangle (in its font, wrapped where the label wraps,
// no smaller than a phrase label may get), no two visible text controls overlap
// and none reaches past its window or the control that holds it.
#include <QString>
#include <QStringList>

#include <set>
#include <utility>

class QWidget;

namespace activitytest {

// Ten phrases and ten translations of 65 characters, the longest the phrase
// dialog takes: real words with blanks, accents and apostrophes, and one
// phrase and one translation without a blank.
QStringList longPhrases();
QStringList longTranslations();

// Names of two controls (or control arrays: "lblrojo" stands for "lblrojo_3"
// too) that the window stacks on purpose. Elements of one array never count as
// overlapping each other: their own layout rule places them.
using StackedPair = std::pair<QString, QString>;

// What is wrong with the layout of the window's visible text controls, one line
// a fault, each naming the control(s) and the text.
QStringList textLayoutProblems(const QWidget& window, const std::set<StackedPair>& stacked = {});

}  // namespace activitytest
