#include "graphics/TurtlePicturePrimitives.h"

#include "graphics/PaintedPicture.h"
#include "graphics/PictureInputs.h"
#include "graphics/SizeInput.h"
#include "graphics/SurfacePictures.h"
#include "graphics/Turtle.h"
#include "graphics/TurtleDrawingPrimitives.h"
#include "interpreter/Registration.h"
#include "objects/MultiObject.h"

namespace velmora {

namespace {

    // A list is a drawing list, drawn into a picture in the turtle's pen, brush and font.
    PictureRef stampedPicture(tlogoobject* value, const tTurtle& turtle)
    {
        if (!value->isList())
            return pictureInput(value);
        tDrawingList drawing;
        drawing.compile(static_cast<tLogoList*>(value), drawingStyleOf(turtle));
        return pictureOfDrawing(drawing);
    }

    // The hot spot lies on the turtle; the picture is scaled by the turtle's shape scale.
    tlogoobject* primStampPicture(tlogoobject*, tlogoobject* value)
    {
        tTurtle& turtle = tTurtle::current();
        const PictureRef picture = stampedPicture(value, turtle);
        drawPicture(turtle.surface(), *picture,
            pictureArea(*picture, turtle.position().rounded(), turtle.graphic().scale()));
        return nullptr;
    }

    tlogoobject* primShapeImage(tlogoobject*) { return tTurtle::current().shapeImage(); }

    // The image's top-left corner is its hot spot and lies on the turtle, so that stamping it
    // back at the same place puts every pixel where it was.
    tlogoobject* primGetImage(tlogoobject*, tlogoobject* size)
    {
        tTurtle& turtle = tTurtle::current();
        const QRect area(turtle.position().rounded(), sizeFromList(size));
        return captureSurface(turtle.surface(), area,
            captureModeSetting() | capture::hotSpotAtCorner | capture::emptyStaysEmpty);
    }

    constexpr PrimitiveRow rows[] = {
        fixed<1>("stamppicture", etFun, primStampPicture),
        fixed<1>("getimage", etFun, primGetImage),
        fixed<0>("shapeimage", etFun, primShapeImage),
    };

} // namespace

void registerTurtlePicturePrimitives(tmultiobject& prototype)
{
    registerPrimitives(prototype.procTable(), &prototype, rows);
}

} // namespace velmora
