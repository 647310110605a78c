#pragma once

#include <QStringList>

#include <functional>

namespace platform::ui {

// Makes SIGTERM and SIGINT call onSignal on the GUI thread, from the event loop
// (for an activity: close its main window, as the learner would). Each signal
// delivered calls it once. A later call replaces the function. Needs a
// QCoreApplication; returns false when the handler could not be installed.
//
// A program blocked where the event loop never runs (an open that waits, a long
// computation) would never get there, so the first signal also starts a forced
// end: unless the program has ended by kForcedEndSeconds later, the files named
// by setForcedEndFiles are deleted and the signal ends the process as it would a
// program without a handler.
bool handleTerminationSignals(std::function<void()> onSignal);

inline constexpr unsigned kForcedEndSeconds = 2;

// The files a forced end deletes (an activity's sound copies); a later call
// replaces the list. Names of files that do not exist are harmless.
void setForcedEndFiles(const QStringList& paths);

// The end is taken over elsewhere (a test's end function watches it): no forced
// end follows this signal or any later one.
void cancelForcedEnd();

}  // namespace platform::ui
