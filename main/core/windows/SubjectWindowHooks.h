#pragma once

#include "main/core/subjects/SubjectContext.h"
#include "main/core/windows/WaitBox.h"

class QWidget;

// The subject code's hooks as a window of the main program serves them: boxes
// without a parent (the window is disabled while subjects load, and a box
// parented to it would be disabled too), the ERROR box, web pages, the text of
// a showing message window, pending events, the wait box and Wait. While busy,
// `window` is disabled; enabled again, it gives the keyboard focus back to the
// control that had it.
subjects::SubjectHooks subjectWindowHooks(WaitBox& waitBox, QWidget& window);
