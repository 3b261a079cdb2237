/*
 * Moves a turtle, draws with its pen into its surface's background, and shows its shape over that
 * background. Commands change the turtle's own state: position, heading, pen, range and graphic
 * record. `showState` then copies what is to be painted into `m_painted` and `m_shownShape` under
 * the surface's items lock, and `paint` on the window thread reads only that copy. The shape is a
 * vector drawing list, a bitmap frame or the default triangle. `placeOn` must run before anything
 * that uses `m_surface` or `m_shownShape`.
 */
#include "graphics/Turtle.h"

#include "graphics/PaintedPicture.h"
#include "graphics/SurfaceDrawing.h"
#include "graphics/TurtleGraphicPart.h"
#include "graphics/TurtleHeading.h"
#include "graphics/TurtlePositions.h"
#include "interpreter/InterpreterState.h"
#include "localization/EventCodes.h"
#include "objects/EventRaising.h"
#include "values/Errors.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <typeinfo>
#include <utility>

namespace velmora {

namespace {

    // The default shape: a triangle pointing along the heading, its tip this far ahead of the
    // position and its base this far behind and to each side.
    constexpr double tipAhead = 14;
    constexpr double baseBehind = 6;
    constexpr double baseAside = 8;
    // The farthest point of the triangle is its tip, 14 pixels out; the base corners are sqrt(6² +
    // 8²) = 10 out. A reach of 16 contains both with 2 pixels to spare.
    constexpr int shapeReach = 16;

    QRect defaultShapeArea(QPoint centre)
    {
        // A square of side 2 × 16 + 1 = 33 pixels centred on the pixel, so centre (100, 100) gives
        // x and y from 84 to 116 inclusive.
        return QRect(
            centre - QPoint(shapeReach, shapeReach), QSize(2, 2) * shapeReach + QSize(1, 1));
    }

    QPointF along(QPointF origin, double headingDegrees, double ahead, double aside)
    {
        const double radians = headingDegrees * M_PI / 180;
        // Surface y grows downwards, so heading 0 gives forward (0, -1), which is up the screen,
        // and heading 90 gives (1, 0), which is to the right.
        const QPointF forward(std::sin(radians), -std::cos(radians));
        const QPointF right(std::cos(radians), std::sin(radians));
        return origin + forward * ahead + right * aside;
    }

    void paintTriangle(QPainter& painter, QPointF at, double heading, QColor colour)
    {
        // The tip lies ahead on the heading; the two base corners lie behind it, one to each side.
        const QPolygonF triangle(
            { along(at, heading, tipAhead, 0), along(at, heading, -baseBehind, -baseAside),
                along(at, heading, -baseBehind, baseAside) });
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(triangle);
    }

} // namespace

tTurtle::tTurtle(tmultiobject* turtleClass, std::string name)
    : tControlObject({ turtleClass }, std::move(name))
    , m_graphicPart(std::make_shared<TurtleGraphicPart>(*this))
{
}

tTurtle::~tTurtle()
{
    // Leaves the surface's item list so that the surface holds no pointer to a dead turtle;
    // `destroy` clears `m_surface`, so an erased turtle is not removed twice.
    if (m_surface)
        m_surface->removeItem(this);
}

namespace {

    // Every turtle command asks this of its object. A dynamic cast that fails compares the names
    // of the classes along the object's bases; the exact type, which turtles have, is one compare.
    tTurtle& asTurtle(tlogoobject* object)
    {
        tTurtle* turtle = nullptr;
        // The null check comes first because `typeid(*object)` dereferences the object.
        if (object && typeid(*object) == typeid(tTurtle))
            turtle = static_cast<tTurtle*>(object);
        else
            turtle = dynamic_cast<tTurtle*>(object);
        // An erased turtle is still a `tTurtle` but has left its surface, so it gets the same
        // error as a non-turtle.
        if (!turtle || !turtle->onSurface())
            throw eLogoException(erInitTurtle);
        return *turtle;
    }

} // namespace

tTurtle& tTurtle::current()
{
    InterpreterState* state = InterpreterState::current();
    // With no interpreter state there is no current object, and the null pointer raises the turtle
    // error.
    return asTurtle(state ? state->currentObject : nullptr);
}

tTurtle& tTurtle::of(tmultiobject& object) { return asTurtle(&object); }

void tTurtle::placeOn(Surface& surface, PixelPoint start, LogoReal heading)
{
    m_surface = &surface;
    m_position = m_home = start;
    m_heading = m_homeHeading = normalizedHeading(heading);
    // Made before `addItem` and `showState`, which both rely on the shown shape existing.
    m_shownShape = std::make_unique<ShownShape>(surface);
    surface.addItem(this);
    showState();
}

Surface& tTurtle::surface() const { return *m_surface; }

LogoReal tTurtle::x() const { return cartesianOf(m_position, surface()).x; }

LogoReal tTurtle::y() const { return cartesianOf(m_position, surface()).y; }

void tTurtle::setHeading(LogoReal heading)
{
    m_heading = normalizedHeading(heading);
    // The graphic turns its frames or drawings with the new heading before the state is shown.
    m_graphic.followHeading(static_cast<double>(m_heading));
    showState();
}

void tTurtle::setHome(PixelPoint position, LogoReal heading)
{
    m_home = position;
    m_homeHeading = normalizedHeading(heading);
}

PixelRange tTurtle::bounds() const
{
    return m_range.value_or(PixelRange::ofPane(m_surface->size()));
}

// A backward move that bounced turns round once more, so that the turtle backs away from the wall.
void tTurtle::forward(LogoReal distance)
{
    moveTo(forwardTarget(m_position, m_heading, distance));
    if (m_bouncedLast && distance < 0)
        setHeading(m_heading + 180);
}

void tTurtle::moveTo(PixelPoint target, MoveRules rules)
{
    // With the pen up a move draws nothing, even when the rules ask for drawing.
    const bool drawing = rules.drawing && m_pen.mode != PenMode::Up;
    const PixelRange range = bounds();
    // Without a range of its own the turtle's range is its whole surface.
    const QRect clip
        = rules.style == RangeStyle::Window || !m_range ? m_surface->bounds() : m_range->clipRect();
    QRect drawn;
    // A wrapping move can cross the surface in several segments; `drawn` collects the union of
    // their rectangles so that one invalidate covers them all.
    const MoveResult moved = moveTurtle(m_position, target, rules.style, range,
        drawing ? SegmentDrawer([&](const PixelPoint& from, const PixelPoint& to) {
            drawn |= m_pen.drawLine(*m_surface, from.rounded(), to.rounded(), clip);
        })
                : SegmentDrawer());
    m_position = moved.position;
    m_bouncedLast = moved.bouncePoint.has_value();
    if (m_bouncedLast) {
        // `headingTowards` points from the turtle at the bounce point, that is, at the wall;
        // adding 180 turns the heading away from it.
        m_heading = normalizedHeading(headingTowards(m_position, *moved.bouncePoint) + 180);
        m_graphic.followHeading(static_cast<double>(m_heading));
    }
    showState(drawn);
    if (m_bouncedLast && rules.events)
        startEventProcess(*this, EventCodes::instance().eventCode("onBounce"));
    // `home` and `setRange` pass `events` false, so only ordinary moves raise bounces or
    // collisions.
    if (rules.events)
        raiseCollision();
}

// The surface's item list is walked under its lock, and the handler started once it is released.
void tTurtle::raiseCollision()
{
    if (!m_sensitive || !m_shown)
        return;
    const OverlapTest test = overlapTestInForce();
    // `overlaps` excludes the turtle itself, so `hit` is some other sensitive turtle whose shape
    // overlaps this one.
    const tTurtle* hit = m_surface->firstItemOfType<tTurtle>(
        [&](const tTurtle& other) { return other.m_sensitive && overlaps(other, test); });
    if (hit)
        startEventProcess(*this, EventCodes::instance().eventCode("onCollide"));
}

void tTurtle::home()
{
    // The heading is set first, because `moveTo` shows the state with the current heading.
    m_heading = m_homeHeading;
    moveTo(m_home, { m_rangeStyle, false });
    // The home becomes wherever the move ended, which can differ from the old home when the range
    // wrapped or fenced it.
    m_home = m_position;
}

void tTurtle::setRange(RangeStyle style, std::optional<PixelRange> range)
{
    m_rangeStyle = style;
    m_range = range;
    if (style != RangeStyle::Window)
        moveTo(m_position, { RangeStyle::Fence, false, false });
}

// The shape is drawn in the pen's colour.
void tTurtle::setPenColour(QRgb colour)
{
    m_pen.colour = m_fillColour = colour;
    showState();
}

void tTurtle::setPen(const TurtlePen& pen)
{
    m_pen = pen;
    // Goes through `setPenColour` so that the fill colour follows and the shape is shown in the
    // new colour.
    setPenColour(pen.colour);
}

QRect tTurtle::drawingClip() const { return m_range ? m_range->clipRect() : m_surface->bounds(); }

void tTurtle::dot(int32_t size) { m_pen.drawDot(*m_surface, m_position.rounded(), size); }

QRgb tTurtle::colourUnder() const { return m_surface->pixelAt(m_position.rounded()); }

void tTurtle::setShown(bool shown)
{
    m_shown = shown;
    showState();
}

bool tTurtle::covers(QPoint at) const
{
    return m_surface && m_shown && shapeRectangle().contains(at);
}

QRect tTurtle::shapeRectangle() const { return shapeArea(m_position.rounded()); }

bool tTurtle::overlaps(const tTurtle& other, OverlapTest test) const
{
    return &other != this && m_shown && other.m_shown && m_surface == other.m_surface
        && shapesOverlap(shapeRectangle(), other.shapeRectangle(), test);
}

void tTurtle::captureMouse(bool captured)
{
    if (m_surface)
        m_surface->setMouseCapture(captured ? m_graphicPart : std::weak_ptr<tLogoGrObject>());
}

void tTurtle::toFront()
{
    m_surface->moveItemToTop(this);
    m_surface->invalidate(shapeRectangle());
}

void tTurtle::toBack()
{
    m_surface->moveItemToBottom(this);
    m_surface->invalidate(shapeRectangle());
}

QRect tTurtle::shapeArea(QPoint centre) const
{
    // A vector shape comes first, then a bitmap frame, then the default triangle.
    if (const tDrawingList* drawing = currentDrawing()) {
        DrawingRenderer renderer(*drawing);
        renderer.areaAt(drawingPlacement(centre));
        return renderer.bounds();
    }
    if (const FrameRef frame = m_graphic.currentFrame(); frame && frame->count() > 0) {
        // The step is clamped to the frame's last picture; for example, step 5 in a frame of 3
        // pictures shows picture 2.
        const size_t step = std::min<size_t>(m_graphic.stepIndex(), frame->count() - 1);
        return pictureArea(*frame->pictures()[step], centre, m_graphic.scale());
    }
    return defaultShapeArea(centre);
}

const tDrawingList* tTurtle::currentDrawing() const
{
    const auto& drawings = m_graphic.drawings();
    if (drawings.empty())
        return nullptr;
    return drawings[std::min<size_t>(m_graphic.stepIndex(), drawings.size() - 1)].get();
}

// A vector shape turns with the heading unless its frames are chosen by hand.
DrawingPlacement tTurtle::drawingPlacement(QPoint at) const
{
    // With `headingMode` off, the drawing keeps rotation 0 whatever the heading.
    return { QPointF(at), m_graphic.scale(),
        m_graphic.headingMode() ? static_cast<double>(m_heading) : 0.0 };
}

int tTurtle::shownStep() const
{
    int step = 0;
    // The animation thread moves the step on, so it is read under the items lock.
    m_surface->changeItems([&] { step = m_shownShape->step(); });
    return step;
}

void tTurtle::restartAnimation()
{
    // The animation is stopped outside the items lock and restarted inside it.
    m_shownShape->stopAnimation();
    m_surface->changeItems([&] { m_shownShape->restartAnimation(); });
    showState();
}

void tTurtle::showState(const QRect& drawn, bool stepChosen)
{
    if (!m_surface)
        return;
    const QPoint at = m_position.rounded();
    // The area to repaint starts from what the move drew plus where the shape now lies.
    QRect changed = drawn | shapeArea(at);
    const bool bitmap = m_graphic.hasImage() || m_graphic.hasDrawings();
    const ShownShape::State shape { .frame = m_graphic.currentFrame(),
        .drawings = m_graphic.drawings(),
        .heading = drawingPlacement(at).heading,
        .position = at,
        .scale = m_graphic.scale(),
        .tint = m_graphic.tint(),
        .penColour = m_pen.colour,
        .loop = m_graphic.info().loop,
        .animation = m_graphic.animation() && m_shown,
        .delayScale = m_graphic.delayScale() };
    m_surface->changeItems([&] {
        // Where the shape was painted before this change, taken before `set` replaces it, so that
        // the spot the turtle left is repainted.
        changed |= m_painted.bitmap ? m_shownShape->area() : defaultShapeArea(m_painted.position);
        m_painted = { at, static_cast<double>(m_heading), m_pen.colour, m_shown, bitmap };
        m_shownShape->set(
            shape, stepChosen ? std::optional<int>(m_graphic.stepIndex()) : std::optional<int>());
        // The new shape's area, after `set`.
        changed |= m_shownShape->area();
    });
    // The repaint is requested after the items lock is released.
    m_surface->invalidate(changed);
    // The turtle came under a resting mouse or left it: the window looks again at what is there.
    if (m_surface->mouseRestsIn(changed))
        m_surface->recheckMouse();
}

void tTurtle::paint(QPainter& painter) const
{
    // Reads only the copy made by `showState`, never the Logo-side state.
    if (!m_painted.shown)
        return;
    if (m_painted.bitmap) {
        m_shownShape->paint(painter);
        return;
    }
    paintTriangle(painter, m_painted.position, m_painted.heading, QColor(m_painted.colour));
}

tTurtle::ShapePainting tTurtle::shapePainting()
{
    if (m_graphic.hasImage()) {
        QImage pixels;
        QRect area;
        m_surface->changeItems([&] {
            // The pixels are copied under the lock, and the lambda holds them by value, so
            // painting later does not touch the shown shape.
            pixels = m_shownShape->pixels();
            area = m_shownShape->area();
        });
        return { area,
            [pixels, area](QPainter& painter, const Ink&) { painter.drawImage(area, pixels); } };
    }
    const QPoint at = m_position.rounded();
    if (const tDrawingList* drawing = currentDrawing()) {
        // The renderer is shared so that the `std::function` holding the lambda can be copied.
        auto renderer = std::make_shared<DrawingRenderer>(*drawing);
        const DrawingPlacement placement = drawingPlacement(at);
        return { renderer->areaAt(placement),
            [renderer, placement](QPainter& painter, const Ink& marking) {
                renderer->render(painter, placement, marking);
            } };
    }
    const auto heading = static_cast<double>(m_heading);
    const QRgb colour = m_pen.colour;
    // Heading, position and colour are captured by value, so the painting does not depend on the
    // turtle changing afterwards.
    return { defaultShapeArea(at), [at, heading, colour](QPainter& painter, const Ink& marking) {
                // The ink turns the pen colour into the colour its mode marks with.
                paintTriangle(painter, at, heading, QColor(marking.pen(colour)));
            } };
}

void tTurtle::stamp()
{
    const Ink marking = ink();
    const ShapePainting shape = shapePainting();
    // The lambda reports the rectangle it painted, which is the area the drawing changes.
    drawOnSurface(*m_surface, drawingClip(), marking, [&](QPainter& painter) {
        shape.paint(painter, marking);
        return shape.area;
    });
}

tLogoImage* tTurtle::shapeImage()
{
    const ShapePainting shape = shapePainting();
    PictureRef picture = paintedPicture(
        shape.area, m_position.rounded(), [&](QPainter& painter) { shape.paint(painter, Ink {}); });
    // One frame of one picture, its hot spot at the turtle's position.
    return new tLogoImage({ makeFrame({ std::move(picture) }) }, { .style = FrameStyle::Frame });
}

// With "transparentClick" on, a click where the shape is transparent reaches what lies under it.
std::shared_ptr<tLogoGrObject> tTurtle::mouseTargetAt(QPoint at) const
{
    if (!covers(at))
        return nullptr;
    // Only bitmap and vector shapes can let a click through; the triangle takes every click within
    // its rectangle.
    if (m_graphic.transparentClick() && m_painted.bitmap && m_shownShape->transparentAt(at))
        return nullptr;
    return m_graphicPart;
}

void tTurtle::destroy()
{
    // Dropping the only owner first makes the window's weak references to the graphic part expire.
    m_graphicPart.reset();
    if (m_surface) {
        m_surface->removeItem(this);
        // Cleared so that the destructor does not remove the turtle again and `onSurface` reports
        // it gone.
        m_surface = nullptr;
    }
    // Once off the surface the shape is painted no more, so nothing schedules it again: the
    // animation thread lets it go before its surface can.
    if (m_shownShape)
        m_shownShape->stopAnimation();
    tControlObject::destroy();
}

} // namespace velmora
