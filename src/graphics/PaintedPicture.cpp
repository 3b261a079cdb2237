/*
 * Paints into a transparent canvas the size of the area, shifted so the area's corner is at the
 * origin. Whatever stays mostly transparent becomes the mask.
 */
#include "graphics/PaintedPicture.h"

#include "graphics/DrawingRenderer.h"

namespace velmora {

PictureRef paintedPicture(QRect area, QPoint hotSpot, const std::function<void(QPainter&)>& paint)
{
    if (area.isEmpty())
        return makePicture({}, {}, hotSpot - area.topLeft(), 0);
    QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
        QPainter painter(&pixels);
        painter.translate(-area.topLeft());
        paint(painter);
    }
    QImage mask = maskOfAlpha(pixels);
    // The hot spot moves with the canvas: an area at (10, 20) and a hot spot at (15, 25) give (5,
    // 5).
    return makePicture(std::move(pixels), std::move(mask), hotSpot - area.topLeft(), 0);
}

PictureRef pictureOfDrawing(const tDrawingList& drawing)
{
    DrawingRenderer renderer(drawing);
    const DrawingPlacement origin;
    return paintedPicture(renderer.areaAt(origin), QPoint(0, 0),
        [&](QPainter& painter) { renderer.render(painter, origin, Ink {}); });
}

} // namespace velmora
