#pragma once

#include <functional>

class QWidget;

namespace platform::ui {

// Runs `apply` now and again whenever `widget` hears that the interface
// language changed: a window made before its language is known shows (and
// speaks) its texts in it once the translation is in. Lives as long as widget.
void whenLanguageChanges(QWidget* widget, std::function<void()> apply);

// Gives widget the accessible name sourceText translated in context (mark the
// text with QT_TRANSLATE_NOOP so it reaches the translation source), and gives
// it again whenever the interface language changes. The texts are literals and
// outlive the widget.
void setTranslatedAccessibleName(QWidget* widget, const char* context, const char* sourceText);

}  // namespace platform::ui
