#include "PaintedInk.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace testsupport {

namespace {

// Anti-aliasing leaves faint edges; a pixel is ink once it is clearly off the background.
bool isInk(QRgb pixel, QRgb background)
{
    constexpr int kThreshold = 48;
    return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
               std::abs(qBlue(pixel) - qBlue(background)) >
           kThreshold;
}

// The columns of row y that hold ink, as one span; empty when the row has none.
QRect inkInRow(const QImage& picture, int y)
{
    const QRgb background = picture.pixel(0, 0);
    int left = -1;
    int right = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (!isInk(picture.pixel(x, y), background)) continue;
        if (left < 0) left = x;
        right = x;
    }
    return left < 0 ? QRect() : QRect(left, y, right - left + 1, 1);
}

}  // namespace

QImage painted(QWidget& widget)
{
    // Where the widget paints no background of its own, a mid grey, against
    // which dark and light text both show.
    QImage picture(widget.size(), QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, widget.grab());
    return picture;
}

QRect inkRect(const QImage& picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        ink |= inkInRow(picture, y);
    return ink;
}

std::vector<QRect> inkLines(const QImage& picture, int minHeight)
{
    std::vector<QRect> runs;
    bool inRun = false;
    for (int y = 0; y < picture.height(); ++y) {
        const QRect row = inkInRow(picture, y);
        if (row.isNull()) {
            inRun = false;
            continue;
        }
        if (inRun)
            runs.back() |= row;
        else
            runs.push_back(row);
        inRun = true;
    }
    std::vector<QRect> lines;
    QRect pending;  // short runs waiting for the line below them
    for (const QRect& run : runs) {
        pending |= run;
        if (run.height() < minHeight) continue;
        lines.push_back(pending);
        pending = QRect();
    }
    if (!pending.isNull()) {
        if (lines.empty())
            lines.push_back(pending);
        else
            lines.back() |= pending;
    }
    return lines;
}

}  // namespace testsupport
