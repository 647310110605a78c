/*
 * Installs one application-wide event filter. The filter turns an unmodified Enter on a focused,
 * enabled push or picture button outside a dialog into a click. The filter sees each key press
 * before its target does: returning true consumes the press, and false leaves Qt's normal
 * handling.
 */
#include "platform/ui/EnterKey.h"

#include "platform/ui/PictureButton.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace platform::ui {

namespace {

class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Keypad Enter carries KeypadModifier, which is masked away so it counts as unmodified.
        // Shift, Ctrl or Alt with Enter pass through untouched.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !button->hasFocus() || !button->isEnabled()) return false;
        if (qobject_cast<QPushButton*>(button) == nullptr && qobject_cast<PictureButton*>(button) == nullptr)
            return false;
        if (qobject_cast<QDialog*>(button->window()) != nullptr) return false;
        // Auto-repeated presses are still consumed but do not click, so a held Enter clicks once.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

}  // namespace

void installEnterPressesFocusedButton(QApplication& app)
{
    const QString name = QStringLiteral("dvlEnterPressesFocusedButton");
    // The filter is found by its object name among the application's direct children, which makes
    // a second install a no-op.
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* filter = new EnterPressesFocusedButton(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

}  // namespace platform::ui
