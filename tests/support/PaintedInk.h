#pragma once

// What a widget paints, read back from its pixels: where its text's ink is.
#include <QImage>
#include <QRect>

#include <vector>

class QWidget;

namespace testsupport {

// The widget painted into a picture of its own size, over a mid grey where it
// leaves its background clear.
QImage painted(QWidget& widget);

// The smallest rectangle holding every pixel that differs from the picture's
// top-left pixel (its background); empty when none does.
QRect inkRect(const QImage& picture);

// The picture's lines of ink, top to bottom, each from its first to its last
// row: runs of rows holding ink, where a run less than minHeight rows tall (the
// dot over an "i", an accent) belongs to the run below it.
std::vector<QRect> inkLines(const QImage& picture, int minHeight = 1);

}  // namespace testsupport
