/*
 * Holds the window's passing effects on the game field and paints them in layers over the game's
 * raster. Explosions start at frame 1 and are stepped by advance. A burst of red rings and the
 * end-of-game sparkles are each drawn once into their own raster-sized image, and a falling
 * curtain sits on top of everything. paint draws the space backdrop, the sprites that go under the
 * drawings, the raster's drawings buffer, the other sprites, then explosions, burst, sparkles and
 * curtain, so each later layer covers the earlier ones.
 */
#include "activities/arcade/09blaster/window/FieldEffects.h"

#include "activities/arcade/09blaster/rules/BlasterLayout.h"
#include "activities/arcade/09blaster/window/BlasterArt.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace blaster {

using namespace layout;

void FieldEffects::explode(QPoint topLeft) { explosions_.push_back({topLeft, 1}); }

bool FieldEffects::advance()
{
    for (Explosion& explosion : explosions_)
        ++explosion.frame;
    // Frames past the last are dropped, so a live explosion's frame stays within 1 to
    // kExplosionFrames, the range that BlasterArt::explosion indexes as frame - 1.
    std::erase_if(explosions_, [](const Explosion& explosion) { return explosion.frame > kExplosionFrames; });
    return exploding();
}

void FieldEffects::burst(QPoint centre, const platform::RandomSource& random)
{
    // A new transparent image each call, so a second burst replaces the first rather than adding
    // to it.
    burst_ = QImage(Raster::kWidth, Raster::kHeight, QImage::Format_ARGB32_Premultiplied);
    burst_.fill(Qt::transparent);
    QPainter painter(&burst_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (int circle = 0; circle < kBurstCircles; ++circle) {
        const int radius = random.below(kBurstRadii);
        // The circle's red channel is random.next() scaled to 0–255 and rounded, with no green or
        // blue.
        painter.setPen(QColor(qRound(random.next() * 255), 0, 0));
        painter.drawEllipse(centre, radius, radius);
    }
}

void FieldEffects::sparkle(bool won, const platform::RandomSource& random)
{
    sparkles_ = QImage(Raster::kWidth, Raster::kHeight, QImage::Format_ARGB32_Premultiplied);
    sparkles_.fill(Qt::transparent);
    QPainter painter(&sparkles_);
    for (int spark = 0; spark < kSparkles; ++spark) {
        const QPoint from(random.below(kSparkleFieldWidth), random.below(kSparkleFieldHeight));
        // Each spark draws two strokes from the same start point, each with its own random end and
        // colour.
        for (int stroke = 0; stroke < 2; ++stroke) {
            const QPoint to = from + QPoint(random.below(kSparkleReachX), random.below(kSparkleReachY));
            // Green strokes for a win; for a loss, red with a little green.
            painter.setPen(won ? QColor(0, random.below(255), 0) : QColor(255, random.below(25), 0));
            painter.drawLine(from, to);
        }
    }
}

void FieldEffects::paint(QPainter& painter, const BlasterGame& game, BlasterArt& art, bool hideSprites) const
{
    const Raster& raster = game.raster();
    painter.drawImage(0, 0, art.space());
    const auto drawSprites = [&](bool under) {
        for (int id = 0; id < raster.spriteCount(); ++id) {
            const Sprite& sprite = raster.sprite(id);
            if (sprite.visible && sprite.mask && sprite.underDrawings == under)
                painter.drawImage(sprite.x, sprite.y, BlasterArt::image(*sprite.mask));
        }
    };
    if (!hideSprites)
        drawSprites(true);
    // Wraps the raster's drawings buffer without copying it, as premultiplied ARGB rows kWidth * 4
    // bytes wide, so the buffer must hold kWidth × kHeight 32-bit pixels.
    painter.drawImage(0, 0,
                      QImage(reinterpret_cast<const uchar*>(raster.drawings().data()), Raster::kWidth,
                             Raster::kHeight, Raster::kWidth * 4, QImage::Format_ARGB32_Premultiplied));
    // With sprites hidden, only the ship is drawn, at the game's ship position.
    if (!hideSprites)
        drawSprites(false);
    else if (game.shipVisible())
        painter.drawImage(game.shipLeft(), kShipTop, BlasterArt::image(art.ship()));
    for (const Explosion& explosion : explosions_)
        painter.drawImage(explosion.topLeft, BlasterArt::image(art.explosion(explosion.frame)));
    if (!burst_.isNull())
        painter.drawImage(0, 0, burst_);
    if (!sparkles_.isNull())
        painter.drawImage(0, 0, sparkles_);
    if (curtainShown()) {
        // Above the curtain's top the field is darkened by a nearly opaque black. A bar of the
        // curtain colour sits at the top, and a lighter glow is painted over the bar's first rows.
        painter.fillRect(QRect(0, 0, Raster::kWidth, curtainTop_), QColor(0, 0, 0, 225));
        painter.fillRect(QRect(0, curtainTop_, Raster::kWidth, kCurtainBar), curtainColour_);
        painter.fillRect(QRect(0, curtainTop_, Raster::kWidth, kCurtainGlow), curtainColour_.lighter(150));
    }
}

}  // namespace blaster
