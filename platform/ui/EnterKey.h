#pragma once

class QApplication;

namespace platform::ui {

// Enter (or the keypad's Enter) presses the push or picture button that has the
// focus, as Space does, in every window of the program. Qt gives Enter to a
// focused button only inside a dialog, where it goes to the default button;
// dialogs keep that rule (a dialog may keep a dangerous button from Enter on purpose).
// A held-down Enter presses once. Installing twice changes nothing.
void installEnterPressesFocusedButton(QApplication& app);

}  // namespace platform::ui
