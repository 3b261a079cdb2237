/*
 * Moves pixels between a surface's bitmap and pictures. Capturing copies an area under the surface
 * lock and masks out the background colour. Drawing and tiling paint a picture into the bitmap
 * under that lock, then invalidate only the clipped area. pixelsToDraw, their shared step, turns
 * set mask bits into zero alpha and can swap one colour for the pen colour.
 */
#include "graphics/SurfacePictures.h"

#include "graphics/LogoImage.h"

#include <QPainter>

#include <functional>

namespace velmora {

namespace {

    void paintPicture(Surface& surface, const tLogoPicture& picture, const QRect& clip,
        const std::function<void(QPainter&, const QImage&)>& place)
    {
        // A picture without a bitmap, or an area wholly off the surface, paints and invalidates
        // nothing.
        if (!picture.hasImage() || clip.isEmpty())
            return;
        // Converted before taking the lock, so the lock is held only while painting.
        const QImage shown = pixelsToDraw(picture);
        {
            std::lock_guard hold(surface.lock());
            QPainter painter(&surface.bitmap());
            painter.setClipRect(clip);
            place(painter, shown);
        }
        surface.invalidate(clip);
    }

} // namespace

QImage pixelsToDraw(const tLogoPicture& picture, std::optional<QRgb> tint, QRgb pen)
{
    // Without a mask or tint, the stored bitmap is returned unchanged.
    if (!picture.hasMask() && !tint)
        return picture.image();
    QImage pixels = picture.image().convertToFormat(QImage::Format_ARGB32);
    // Colours compare with alpha forced to 255 to match the opaque pixels. Transparency is tested
    // before the tint, so masked pixels are never recoloured.
    const QRgb from = tint ? (*tint | 0xff000000) : 0;
    const QRgb to = pen | 0xff000000;
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (picture.isTransparentAt(x, y))
                row[x] = qRgba(0, 0, 0, 0);
            else if (tint && row[x] == from)
                row[x] = to;
        }
    }
    return pixels;
}

QRect captureArea(const Surface& surface, QRect area, int32_t mode)
{
    // The area is clipped to the surface. If it ends up empty, it becomes the whole surface unless
    // the mode keeps it empty.
    area = area.normalized() & surface.bounds();
    if (area.isEmpty() && !(mode & capture::emptyStaysEmpty))
        return surface.bounds();
    return area;
}

PictureRef capturePicture(Surface& surface, const QRect& area, int32_t mode)
{
    QImage pixels;
    {
        std::lock_guard hold(surface.lock());
        pixels = surface.bitmap().copy(area);
    }
    QImage mask;
    if (!(mode & capture::opaque)) {
        // Alpha is ignored on both sides, so only the RGB colour decides.
        const QRgb background = surface.background() | 0xff000000;
        mask = makeOpaqueMask(pixels.size());
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                if ((row[x] | 0xff000000) == background)
                    setTransparent(mask, x, y);
        }
    }
    const QPoint hotSpot = (mode & capture::hotSpotAtCorner)
        ? QPoint(0, 0)
        : QPoint(pixels.width() / 2, pixels.height() / 2);
    return makePicture(std::move(pixels), std::move(mask), hotSpot, 0);
}

tLogoImage* captureSurface(Surface& surface, QRect area, int32_t mode)
{
    area = captureArea(surface, area, mode);
    if (area.isEmpty())
        return new tLogoImage;
    return new tLogoImage(
        { makeFrame({ capturePicture(surface, area, mode) }) }, { .style = FrameStyle::Frame });
}

void drawPicture(Surface& surface, const tLogoPicture& picture, const QRect& target)
{
    paintPicture(surface, picture, target & surface.bounds(),
        [&](QPainter& painter, const QImage& shown) { painter.drawImage(target, shown); });
}

void tilePicture(Surface& surface, const tLogoPicture& picture, const QRect& area, QSize tile)
{
    if (tile.isEmpty())
        return;
    paintPicture(
        surface, picture, area & surface.bounds(), [&](QPainter& painter, const QImage& shown) {
            // Tiles start at the area's top-left and step by the tile size. The last row and
            // column may run past the area, where the clip cuts them off.
            for (int y = area.top(); y <= area.bottom(); y += tile.height())
                for (int x = area.left(); x <= area.right(); x += tile.width())
                    painter.drawImage(QRect(QPoint(x, y), tile), shown);
        });
}

} // namespace velmora
