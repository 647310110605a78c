#include "main/core/windows/SubjectWindowHooks.h"

#include "main/core/startup/ErrorTrap.h"
#include "main/core/windows/OpenWebPage.h"
#include "main/core/windows/frmMsgBox.h"
#include "platform/ui/Wait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Disabling a window takes the keyboard focus from the control that had it, and
// enabling it again gives it to no control: the learner's place would be lost at
// every load. The control that had the focus when the window went busy gets it
// back, unless it went away or cannot take it any more.
std::function<void(bool enabled)> enablerKeepingFocus(QWidget& window)
{
    auto focused = std::make_shared<QPointer<QWidget>>();
    return [&window, focused](bool enabled) {
        if (!enabled) {
            // A busy window inside another keeps the place the first one saved.
            if (window.isEnabled()) *focused = window.focusWidget();
            window.setEnabled(false);
            return;
        }
        window.setEnabled(true);
        QWidget* control = focused->data();
        focused->clear();
        // A control the load itself gave the focus to keeps it.
        if (control && control->isEnabled() && control->isVisibleTo(&window) && !window.focusWidget())
            control->setFocus(Qt::OtherFocusReason);
    };
}

}  // namespace

subjects::SubjectHooks subjectWindowHooks(WaitBox& waitBox, QWidget& window)
{
    subjects::SubjectHooks hooks;
    hooks.messageBox = [](const platform::ui::MessageRequest& box) {
        return platform::ui::showMessage(box.text, box.icon, box.buttons, box.title);
    };
    hooks.errorBox = [](const QString& procedure, const QString& error) {
        startup::showProcedureError(procedure, error);
    };
    hooks.openWebPage = [](const QString& page) { Open_Web_Page(page); };
    hooks.messageWindowText = setShownMessageWindowsText;
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.setMainWindowEnabled = enablerKeepingFocus(window);
    hooks.showWaitBox = [&waitBox](const QString& title, const QString& text, int heightTwips) {
        waitBox.show(title, text, heightTwips);
    };
    hooks.setWaitBoxText = [&waitBox](const QString& text) { waitBox.setText(text); };
    hooks.closeWaitBox = [&waitBox] { waitBox.close(); };
    hooks.wait = [](int seconds) { platform::ui::waitSeconds(seconds); };
    return hooks;
}
