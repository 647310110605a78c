#pragma once

class QWidget;

namespace platform::ui {

// Gives widget the accessible name sourceText translated in context (mark the
// text with QT_TRANSLATE_NOOP so it reaches the translation source), and gives
// it again whenever the interface language changes: a window made before its
// language is known still speaks it to a screen reader. The texts are literals
// and outlive the widget.
void setTranslatedAccessibleName(QWidget* widget, const char* context, const char* sourceText);

}  // namespace platform::ui
