/*
 * Provides the frameless message window that frmSnake shows for a crash, a pause, the game's end
 * and a win. setMessage fills the heading and the line and stores a tag. keyPressEvent closes the
 * window on any fresh key. Escape rejects the window and emits escapePressed, unless a tag is set.
 */
#include "activities/arcade/12slither/window/PauseForm.h"

#include "activities/arcade/12slither/rules/SnakeLayout.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Twips.h"

#include <QKeyEvent>
#include <QPainter>

namespace slither {

PauseForm::PauseForm(QWidget* parent)
    : FrameworkDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Label1_(platform::ui::makePlainLabel(this, QStringLiteral("Label1"), 22, true, Qt::AlignCenter)),
      Label2_(platform::ui::makePlainLabel(this, QStringLiteral("Label2"), 13, true, Qt::AlignCenter))
{
    setObjectName(QStringLiteral("PauseForm"));
    Label2_->setWordWrap(true);
    // The size is fixed before layOut, because layOut sizes the labels from width().
    setFixedSize(platform::ui::twipsToPixels(layout::kPauseSize));
    layOut();
}

void PauseForm::setMessage(const QString& heading, const QString& line, const QString& tag)
{
    Label1_->setText(heading);
    Label2_->setText(line);
    tag_ = tag;
    // The heading also names the window for screen readers.
    setAccessibleName(heading);
}

void PauseForm::keyPressEvent(QKeyEvent* event)
{
    // A held key repeats: only a fresh press counts.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Escape) {
        // A non-empty tag (frmSnake passes one with its final messages) makes Escape do nothing,
        // so the message stays up until the window hides it.
        if (!tag_.isEmpty())
            return;
        reject();
        // reject() comes first so an exec() in progress will return. The signal then lets frmSnake
        // unload, and the caller checks ending() after exec returns.
        emit escapePressed();
        return;
    }
    accept();
}

void PauseForm::paintEvent(QPaintEvent* event)
{
    FrameworkDialog::paintEvent(event);
    // The window has no frame of its own: a border sets it off from the board.
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 3));
    // The rectangle is inset so the 3-pixel pen's stroke stays within the window.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PauseForm::layOut()
{
    using platform::ui::twipsToPixelsX;
    using platform::ui::twipsToPixelsY;
    const int margin = twipsToPixelsX(layout::kPauseMargin);
    // Both labels span the window's width less a margin on each side.
    Label1_->setGeometry(margin, twipsToPixelsY(layout::kPauseHeadingTop), width() - 2 * margin,
                         twipsToPixelsY(layout::kPauseHeadingHeight));
    Label2_->setGeometry(margin, twipsToPixelsY(layout::kPauseLineTop), width() - 2 * margin,
                         twipsToPixelsY(layout::kPauseLineHeight));
}

}  // namespace slither
