#include "platform/ui/TranslatedName.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace platform::ui {
namespace {

// Owned by the widget; renames it on every language change it hears of.
class NameKeeper : public QObject {
public:
    NameKeeper(QWidget* widget, const char* context, const char* sourceText)
        : QObject(widget), widget_(widget), context_(context), sourceText_(sourceText)
    {
        widget->installEventFilter(this);
        rename();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::LanguageChange) rename();
        return false;
    }

private:
    void rename() { widget_->setAccessibleName(QCoreApplication::translate(context_, sourceText_)); }

    QWidget* widget_;
    const char* context_;
    const char* sourceText_;
};

}  // namespace

void setTranslatedAccessibleName(QWidget* widget, const char* context, const char* sourceText)
{
    new NameKeeper(widget, context, sourceText);
}

}  // namespace platform::ui
