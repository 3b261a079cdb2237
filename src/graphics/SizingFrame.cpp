/*
 * Shows a picture stretched into a place on a surface, as a surface item for the frame's lifetime.
 * A press records a grip: the handle or the whole picture, the start point and the place at that
 * moment. Each drag recomputes the place from the grip and the total movement, not from the last
 * drag step. Release drops the grip.
 */
#include "graphics/SizingFrame.h"

#include "graphics/SurfacePictures.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace velmora {

namespace {
    // The frame and the handles' centres lie this far outside the picture.
    constexpr int frameDistance = 7;
    constexpr int handleSize = 6;
    // A picture is never resized below this, in either direction.
    constexpr int smallestSide = 14;

    // Which edges a handle moves, clockwise from the top-left corner.
    struct HandleEdges {
        bool left, top, right, bottom;
    };
    // Indices 1, 3, 5 and 7 are edge midpoints that move one edge; the corners move two.
    constexpr HandleEdges handleEdges[8] = {
        { true, true, false, false },
        { false, true, false, false },
        { false, true, true, false },
        { false, false, true, false },
        { false, false, true, true },
        { false, false, false, true },
        { true, false, false, true },
        { true, false, false, false },
    };

    QRect outlineOf(QRect place)
    {
        return place.adjusted(-frameDistance, -frameDistance, frameDistance, frameDistance);
    }
}

SizingFrame::SizingFrame(Surface& surface, PictureRef picture, QRect place)
    : m_surface(surface)
    , m_picture(std::move(picture))
    , m_pixels(pixelsToDraw(*m_picture))
    , m_place(place)
{
    m_surface.addItem(this);
    m_surface.invalidate(area());
}

SizingFrame::~SizingFrame()
{
    m_surface.removeItem(this);
    m_surface.invalidate(area());
}

QRect SizingFrame::place() const { return m_place; }

QRect SizingFrame::area() const
{
    // A reach of 4 for a size of 6 takes in the handles that stick out past the outline.
    const int reach = handleSize / 2 + 1;
    return outlineOf(m_place).adjusted(-reach, -reach, reach, reach);
}

QRect SizingFrame::handleRect(int handle) const
{
    const QRect outline = outlineOf(m_place);
    const HandleEdges edges = handleEdges[handle];
    // A handle on the left or right uses that edge of the outline; otherwise it takes the
    // outline's centre, so handle 1 sits at the top middle.
    const int x = edges.left ? outline.left()
        : edges.right        ? outline.right()
                             : outline.center().x();
    const int y = edges.top ? outline.top()
        : edges.bottom      ? outline.bottom()
                            : outline.center().y();
    return QRect(x - handleSize / 2, y - handleSize / 2, handleSize, handleSize);
}

void SizingFrame::paint(QPainter& painter) const
{
    painter.save();
    painter.drawImage(m_place, m_pixels);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outlineOf(m_place));
    for (int handle = 0; handle < 8; ++handle)
        painter.fillRect(handleRect(handle), Qt::black);
    painter.restore();
}

std::optional<int> SizingFrame::handleAt(QPoint at) const
{
    for (int handle = 0; handle < 8; ++handle)
        if (handleRect(handle).contains(at))
            return handle;
    return std::nullopt;
}

bool SizingFrame::press(QPoint at)
{
    // Handles are tested first, since they lie partly outside the outline.
    if (const std::optional<int> handle = handleAt(at)) {
        m_grip = Grip { *handle, at, m_place };
        return true;
    }
    if (!outlineOf(m_place).contains(at))
        return false;
    m_grip = Grip { -1, at, m_place };
    return true;
}

void SizingFrame::drag(QPoint at)
{
    if (!m_grip)
        return;
    const QPoint moved = at - m_grip->start;
    QRect place = m_grip->place;
    if (m_grip->handle < 0) {
        moveTo(place.translated(moved));
        return;
    }
    const HandleEdges edges = handleEdges[m_grip->handle];
    // Each edge stops where the picture would become narrower than smallestSide. With left 0 and
    // right 99, the left edge goes no further than 86, leaving 14 columns.
    if (edges.left)
        place.setLeft(std::min(place.left() + moved.x(), place.right() - smallestSide + 1));
    if (edges.right)
        place.setRight(std::max(place.right() + moved.x(), place.left() + smallestSide - 1));
    if (edges.top)
        place.setTop(std::min(place.top() + moved.y(), place.bottom() - smallestSide + 1));
    if (edges.bottom)
        place.setBottom(std::max(place.bottom() + moved.y(), place.top() + smallestSide - 1));
    moveTo(place);
}

void SizingFrame::moveTo(QRect place)
{
    // The old area is read in the same locked step that changes the place. The union then repaints
    // both where the frame was and where it is now.
    QRect before;
    m_surface.changeItems([&] {
        before = area();
        m_place = place;
    });
    m_surface.invalidate(before | area());
}

} // namespace velmora
