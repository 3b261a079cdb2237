// PaintedPicture: pictures made by painting, as a turtle's shape is shown or a drawing list is
// drawn: transparent wherever nothing was painted.
#pragma once

#include "core/DrawingList.h"
#include "graphics/LogoPicture.h"

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <functional>

namespace velmora {

// The picture of what `paint` draws inside `area` (the painter works in the coordinates `area` is
// given in), its hot spot at the point `hotSpot` of those coordinates. An empty area gives a
// picture without bitmap.
PictureRef paintedPicture(QRect area, QPoint hotSpot, const std::function<void(QPainter&)>& paint);

// The drawing list as drawn at heading 0 and its own scale, its origin the hot spot.
PictureRef pictureOfDrawing(const tDrawingList& drawing);

} // namespace velmora
