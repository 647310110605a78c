/*
 * Keeps a widget's texts in the interface language: a follower object, parented to the widget so
 * it is deleted with it, filters the widget's events and runs the apply function once at creation
 * and again on each language change event sent to the widget.
 */
#include "platform/ui/TranslatedName.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform::ui {
namespace {

// Owned by the widget; applies its texts again on every language change it hears of.
class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget* widget, std::function<void()> apply)
        : QObject(widget), widget_(widget), apply_(std::move(apply))
    {
        widget->installEventFilter(this);
        apply_();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::LanguageChange) apply_();
        // Returns false so the widget still receives the language change itself.
        return false;
    }

private:
    QWidget* widget_;
    std::function<void()> apply_;
};

}  // namespace

void whenLanguageChanges(QWidget* widget, std::function<void()> apply)
{
    // Not leaked: the widget is its parent and deletes it.
    new LanguageFollower(widget, std::move(apply));
}

void setTranslatedAccessibleName(QWidget* widget, const char* context, const char* sourceText)
{
    whenLanguageChanges(widget, [widget, context, sourceText] {
        widget->setAccessibleName(QCoreApplication::translate(context, sourceText));
    });
}

}  // namespace platform::ui
