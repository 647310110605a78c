#pragma once

#include "platform/ui/PlainLabel.h"

namespace platform::ui {

// A plain-text label the learner clicks: it reports the press, the release,
// a click (a release over the label after a press on it) and pointer moves.
// Screen readers read its text.
//
// A double-click is one click: the second press, which Qt turns into a
// double-click event, is neither a press nor a click.
class ClickLabel : public PlainLabel {
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void pressed();
    void released();
    void clicked();
    void pointerMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool down_ = false;
};

}  // namespace platform::ui
