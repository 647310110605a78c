/*
 * Stores a finished activity's result in the user store and then shows the kept top ten. Both
 * Save_Score overloads wrap their scores-module save call in a Saver and pass it to saveAndShow.
 * saveAndShow checks that the store file exists, runs the save inside withUserStore's wait for the
 * store, and on success opens frmScores with the rows the save returned. An exception from the
 * store becomes a translated message to the learner plus a detailed stderr line. A program that
 * ended during the wait returns without storing or showing anything.
 */
#include "activities/framework/windows/SaveScoreFront.h"

#include "activities/framework/windows/FrameworkTexts.h"
#include "activities/framework/windows/UserStoreWait.h"
#include "activities/framework/windows/frmScores.h"
#include "platform/store/Store.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageBox.h"

#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace activity {

namespace {

using Saver = std::function<scores::SaveOutcome(platform::Store&, const scores::ScoreEntry&, const scores::Clock&)>;

SaveScoreResult saveAndShow(const ScoreRequest& request, ScoreVariant variant, const Saver& save)
{
    // A missing file returns before anything is opened, so no store is created at that path and no
    // message is shown.
    if (!QFileInfo(request.userStorePath).isFile()) return SaveScoreResult::StoreMissing;

    // Filled only inside the callback; it is read below only after withUserStore returned normally
    // and not with ProgramEnded.
    scores::SaveOutcome outcome;
    try {
        const scores::ScoreEntry entry{request.userName, request.subject, request.activity};
        const StoreWaitOutcome waited = withUserStore(request.userStorePath, [&](platform::Store& store) {
            // The clock is a lambda that reads the active clock when the save asks, so a clock a
            // caller installs decides the stored date and time.
            outcome = save(store, entry, [] { return platform::ui::activeClock().now(); });
        });
        if (waited == StoreWaitOutcome::ProgramEnded) return SaveScoreResult::ProgramEnded;
    } catch (const std::exception& error) {
        // The learner reads a plain sentence; what went wrong in the store goes to stderr.
        std::fprintf(stderr, "%s: the score could not be stored in %s: %s\n", qPrintable(request.activity),
                     qPrintable(request.userStorePath), error.what());
        // The box's title is the activity name, and it has a single OK button.
        platform::ui::showMessage(scoreNotStoredText(),
                                  platform::ui::MessageIcon::Exclamation, platform::ui::MessageButtons::Ok,
                                  request.activity);
        return SaveScoreResult::StoreFailed;
    }

    frmScores window(request.random01, request.centreWindow);
    // The leading line break puts the caption on a second line of the button, so a test reads it
    // back as "\r\nContinue".
    window.setTexts(request.activity, request.subject, request.top10Caption,
                    QStringLiteral("\r\n") + request.beginCaption);
    // Order, cells and the selected new row all come from the outcome the save returned.
    window.setItems(scoreListItems(outcome, variant, request.numberSuffix));
    window.showModal();
    return SaveScoreResult::Shown;
}

}  // namespace

SaveScoreResult Save_Score(const ScoreRequest& request, std::int64_t score)
{
    return saveAndShow(request, ScoreVariant::Number,
                       [score](platform::Store& store, const scores::ScoreEntry& entry, const scores::Clock& clock) {
                           // The score is captured by value, so the Saver does not depend on the
                           // caller's variable.
                           return scores::saveNumberScore(store, entry, score, clock);
                       });
}

SaveScoreResult Save_Score(const ScoreRequest& request, const QString& elapsed)
{
    return saveAndShow(request, ScoreVariant::Time,
                       [elapsed](platform::Store& store, const scores::ScoreEntry& entry, const scores::Clock& clock) {
                           return scores::saveTimeScore(store, entry, elapsed, clock);
                       });
}

}  // namespace activity
