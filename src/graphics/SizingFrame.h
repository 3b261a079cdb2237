// SizingFrame: a picture floating over a surface, which the user moves and resizes before it is
// dropped into the background. The picture is shown stretched into its place, with a dotted black
// frame and eight small black handles around it: dragging a handle resizes the picture, dragging
// inside it moves it.
//
// It is painted over the turtles but is none of them: it takes no part in overlap tests and gets
// no mouse events of its own (the selection hands it the presses on it). Its place changes in the
// window thread under the interpreter lock and the items' lock; it is painted under the items'
// lock.
#pragma once

#include "graphics/LogoPicture.h"
#include "graphics/Surface.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace velmora {

class SizingFrame final : public SurfaceItem {
public:
    // Shown on the surface at once, the picture stretched into `place` (pixels).
    SizingFrame(Surface& surface, PictureRef picture, QRect place);
    ~SizingFrame() override;
    SizingFrame(const SizingFrame&) = delete;
    SizingFrame& operator=(const SizingFrame&) = delete;

    const PictureRef& picture() const { return m_picture; }
    QRect place() const;
    // What the frame covers with its handles, to repaint.
    QRect area() const;

    void paint(QPainter& painter) const override;

    // A press at that pixel: on a handle it starts resizing, inside the frame moving. Whether the
    // press was on the frame.
    bool press(QPoint at);
    void drag(QPoint at);
    void release() { m_grip.reset(); }
    bool dragging() const { return m_grip.has_value(); }

    // Which handle lies at that pixel: 0 to 7 clockwise from the top-left corner.
    std::optional<int> handleAt(QPoint at) const;

private:
    QRect handleRect(int handle) const;
    void moveTo(QRect place);

    Surface& m_surface;
    PictureRef m_picture;
    QImage m_pixels; // the picture as drawn, transparent where its mask is
    QRect m_place;
    // While dragging: the handle held (-1 for the whole picture), where the mouse went down and
    // the place then.
    struct Grip {
        int handle;
        QPoint start;
        QRect place;
    };
    std::optional<Grip> m_grip;
};

} // namespace velmora
