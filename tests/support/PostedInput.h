#pragma once

class QWidget;

namespace testsupport {

// Posts a left click (a press, then a release) on the middle of target: it is
// handled once the event loop runs, as a learner's click is.
void postClick(QWidget* target);

}  // namespace testsupport
