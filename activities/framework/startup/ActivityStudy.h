#pragma once

// What an activity knows about the study it was started for: the study list's
// values, its phrases with their own sound copies, and its captions. Filled
// once at start-up and never reloaded.
#include "common/activityconfig/Captions.h"
#include "common/edition/Editions.h"

#include <QString>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace activity {

struct ActivityPhrase {
    QString text1;   // the phrase in the language being learnt
    QString text2;   // its translation
    QString text3;   // the second translation, often empty
    QString sound;   // full path of the activity's own copy of its sound (may not exist)

    bool operator==(const ActivityPhrase&) const = default;
};

class ActivityStudy {
public:
    QString mProgramCode;        // the edition's program code, e.g. "dvlfre"
    QString mProductTitle;       // first part of the window caption
    edition::InterfaceLanguage mInterfaceLanguage = edition::InterfaceLanguage::English;  // the caption column
    QString mTargetLanguage;     // the language being learnt
    QString mUserName;           // the learner's display name, stored with scores
    QString mSubject;            // the subject's title, shown and stored with scores
    QString mUserStore;          // full path of Users.dat
    activityconfig::Captions mCaptions;  // mCaptions(k) is caption k

    // How many phrases the list holds: 1 to 10 once loaded.
    int phraseCount() const { return static_cast<int>(mPhrases.size()); }
    // The phrases in list order, counted from 0: phrases()[i] is the list's slot i + 1.
    std::span<const ActivityPhrase> phrases() const { return mPhrases; }
    // Phrase index of phrases(); an index outside the list throws std::out_of_range.
    const ActivityPhrase& phraseAt(int index) const { return mPhrases.at(static_cast<std::size_t>(index)); }

protected:
    void setPhrases(std::vector<ActivityPhrase> phrases) { mPhrases = std::move(phrases); }

private:
    std::vector<ActivityPhrase> mPhrases;
};

}  // namespace activity
