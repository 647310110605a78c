/*
 * Loads the game's pictures from resources and turns them into hard-edged masks: the space
 * backdrop, ship, UFO, and the numbered base and explosion frames. Letter glyphs are drawn on
 * demand and cached. pictures() hands everything to the rules, and letters are served through this
 * object.
 */
#include "activities/arcade/09blaster/window/BlasterArt.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"
#include "platform/ui/SvgPicture.h"

#include <QFont>
#include <QPainter>

namespace blaster {

namespace {

QImage picture(const QString& name, QSize size)
{
    QImage image = platform::ui::pictureResource(name, size).toImage();
    // A ratio of 1 keeps the size in raw pixels, which the size check and the masks rely on.
    image.setDevicePixelRatio(1.0);
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

Mask maskPicture(const QString& name, QSize size) { return BlasterArt::maskOf(picture(name, size)); }

}  // namespace

BlasterArt::BlasterArt()
    : space_(picture(QStringLiteral("space"), {Raster::kWidth, Raster::kHeight})),
      ship_(maskPicture(QStringLiteral("ship"), {layout::kShipSize, layout::kShipSize})),
      ufo_(maskPicture(QStringLiteral("ufo"), {layout::kUfoWidth, layout::kUfoHeight}))
{
    // Without a space picture, the backdrop falls back to plain black at the raster's size.
    if (space_.isNull()) {
        space_ = QImage(Raster::kWidth, Raster::kHeight, QImage::Format_ARGB32);
        space_.fill(Qt::black);
    }
    for (int level = 1; level <= layout::kBasePictures; ++level)
        bases_[std::size_t(level - 1)] =
            maskPicture(QStringLiteral("base%1").arg(level), {layout::kBaseWidth, layout::kBaseHeight});
    for (int frame = 1; frame <= layout::kExplosionFrames; ++frame)
        explosions_[std::size_t(frame - 1)] =
            maskPicture(QStringLiteral("kaboom%1").arg(frame), {layout::kInvaderWidth, layout::kInvaderHeight});
}

BlasterPictures BlasterArt::pictures()
{
    BlasterPictures pictures;
    pictures.background = maskOf(space_);
    // The lambda keeps this, so the BlasterArt must outlive every user of these pictures.
    pictures.letter = [this](const QString& caption, bool large) -> const Mask& { return letter(caption, large); };
    pictures.bases = bases_;
    pictures.ship = ship_;
    pictures.ufo = ufo_;
    // Only the last explosion frame is passed on.
    pictures.explosion = explosions_.back();
    return pictures;
}

const Mask& BlasterArt::letter(const QString& caption, bool large)
{
    // Each caption and size pair is drawn once; the mask sits on the heap behind its slot, so
    // returned references stay valid as the cache grows.
    auto& slot = letters_[{caption, large}];
    if (!slot) {
        QImage image(layout::kInvaderWidth, layout::kInvaderHeight, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(large ? 32 : 24);  // 24 and 18 points at 96 dots per inch
        // Without antialiasing, glyph pixels are either fully opaque or fully clear, so maskOf's
        // threshold loses nothing.
        font.setStyleStrategy(QFont::NoAntialias);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(QColor(0, 255, 0));
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, caption);
        painter.end();
        slot = std::make_unique<Mask>(maskOf(image));
    }
    return *slot;
}

QImage BlasterArt::image(const Mask& mask)
{
    // Qt wraps the mask's pixels without copying, at 4 bytes per pixel, so the image is valid only
    // while the mask lives unchanged.
    return QImage(reinterpret_cast<const uchar*>(mask.pixels.data()), mask.width, mask.height, mask.width * 4,
                  QImage::Format_ARGB32);
}

Mask BlasterArt::maskOf(const QImage& source)
{
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    Mask mask(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            mask.set(x, y, qAlpha(line[x]) >= 0x80 ? (line[x] | 0xFF000000u) : kNone);
    }
    return mask;
}

}  // namespace blaster
