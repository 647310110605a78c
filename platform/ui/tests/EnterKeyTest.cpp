/*
 * Checks, case by case, when Enter or Return clicks the focused button. In a plain window a push
 * or picture button is clicked once per press, but not for an auto-repeated press, not with
 * Control, not for a check box and not when focus is on the line edit. In a dialog, Qt's
 * default-button handling is left alone. Each case builds a fresh window, places the focus, sends
 * a press and a release straight to the focused widget and counts the clicked signals.
 */
#include "platform/ui/EnterKey.h"

#include "platform/ui/PictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

// One row of the table: the window kind, how to make the button, the key event sent, where focus
// goes and how many clicks it must produce.
struct EnterCase {
    const char* name;
    bool inDialog;
    std::function<QAbstractButton*(QWidget*)> makeButton;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool focusElsewhere;
    int clicksWanted;
};

// Lets googletest show a failing case by its name.
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

QAbstractButton* pushButton(QWidget* parent) { return new QPushButton("Sign In", parent); }
QAbstractButton* pictureButton(QWidget* parent)
{
    auto* button = new platform::ui::PictureButton("Cardflip", parent);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumSize(40, 20);
    return button;
}
QAbstractButton* checkBox(QWidget* parent) { return new QCheckBox("Use a password", parent); }

class EnterKey : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, PressesTheFocusedButtonOutsideDialogsOnly)
{
    // Installed twice on purpose: one Enter is still one click.
    platform::ui::installEnterPressesFocusedButton(*qApp);
    platform::ui::installEnterPressesFocusedButton(*qApp);

    const EnterCase& c = GetParam();
    QDialog dialog;
    QWidget plain;
    QWidget* window = c.inDialog ? static_cast<QWidget*>(&dialog) : &plain;
    auto* layout = new QVBoxLayout(window);
    QAbstractButton* button = c.makeButton(window);
    auto* edit = new QLineEdit(window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (c.focusElsewhere)
        edit->setFocus();
    else
        button->setFocus();
    // Lets the focus change settle before checking that it landed where the case wants.
    QCoreApplication::processEvents();
    ASSERT_EQ(button->hasFocus(), !c.focusElsewhere);

    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    QWidget* receiver = c.focusElsewhere ? static_cast<QWidget*>(edit) : button;
    // Sent straight to the focused widget with an empty text; the release follows so a button that
    // clicks on release also gets its chance.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.autoRepeat);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QString(), c.autoRepeat);
    QApplication::sendEvent(receiver, &release);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, c.clicksWanted);
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterKey,
    ::testing::Values(
        EnterCase{"PushButtonReturn", false, pushButton, Qt::Key_Return, Qt::NoModifier, false, false, 1},
        EnterCase{"PictureButtonKeypadEnter", false, pictureButton, Qt::Key_Enter, Qt::KeypadModifier, false, false, 1},
        EnterCase{"HeldDownPressesOnce", false, pushButton, Qt::Key_Return, Qt::NoModifier, true, false, 0},
        EnterCase{"WithControlNothing", false, pushButton, Qt::Key_Return, Qt::ControlModifier, false, false, 0},
        EnterCase{"CheckBoxNotToggled", false, checkBox, Qt::Key_Return, Qt::NoModifier, false, false, 0},
        EnterCase{"NotFocusedNothing", false, pushButton, Qt::Key_Return, Qt::NoModifier, false, true, 0},
        // In a dialog Qt's default-button rule decides; a button kept from Enter stays so.
        EnterCase{"DialogKeepsItsOwnRule", true,
                  [](QWidget* parent) -> QAbstractButton* {
                      // Not auto-default, so in the dialog Return must leave this focused button
                      // unclicked.
                      auto* button = new QPushButton("Clear", parent);
                      button->setAutoDefault(false);
                      return button;
                  },
                  Qt::Key_Return, Qt::NoModifier, false, false, 0}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

}  // namespace
