/*
 * Dialog base that tiles the framework background under its contents and, on every resize, calls
 * layOut before repainting so its controls are placed for the new size.
 */
#include "activities/framework/windows/FrameworkDialog.h"

#include "activities/framework/windows/FrameworkPictures.h"
#include "shared/TileBackground.h"

namespace activity {

FrameworkDialog::FrameworkDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void FrameworkDialog::paintEvent(QPaintEvent*)
{
    // Loaded on the first paint and shared by every dialog after that.
    static const QPixmap background = frameworkBackground();
    shared::TileBackground(*this, background);
}

void FrameworkDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
    update();
}

}  // namespace activity
