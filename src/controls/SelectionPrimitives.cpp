/*
 * createselection and createfileselection are registered on the surface class and act on the
 * current surface owner's surface. finishselection is registered on the main object.
 */
#include "controls/SelectionPrimitives.h"

#include "controls/PageObject.h"
#include "controls/Selection.h"
#include "core/MainObj.h"
#include "graphics/Ink.h"
#include "graphics/PictureInputs.h"
#include "graphics/RectangleInputs.h"
#include "graphics/SurfaceDrawing.h"
#include "graphics/SurfacePictures.h"
#include "interpreter/Registration.h"

namespace velmora {

namespace {

    // The area's picture, its background colour transparent, floats in a frame where it was;
    // under it the area is left in the background colour.
    tlogoobject* primCreateSelection(tlogoobject*, tlogoobject* rectangle)
    {
        Surface& surface = currentSurfaceOwner().surface();
        // The cartesian rectangle is turned into pixels and captured with the hot spot at its
        // corner.
        const QRect area = captureArea(
            surface, cartesianRectangleFromList(rectangle, surface), capture::hotSpotAtCorner);
        PictureRef picture = capturePicture(surface, area, capture::hotSpotAtCorner);
        // start stamps any earlier selection only after this area was captured, so the new picture
        // does not include it.
        Selection::instance().start(surface.shared_from_this(), std::move(picture), area);
        // The callback fills the area and returns it as the changed region.
        drawOnSurface(surface, surface.bounds(), Ink {}, [&](QPainter& painter) {
            painter.fillRect(area, QColor(surface.background()));
            return area;
        });
        return nullptr;
    }

    tlogoobject* primCreateFileSelection(tlogoobject*, tlogoobject* file)
    {
        Surface& surface = currentSurfaceOwner().surface();
        PictureRef picture = pictureInput(file);
        // A file's picture is placed at the surface's top-left pixel, at its own size.
        const QRect place(QPoint(0, 0), picture->image().size());
        Selection::instance().start(surface.shared_from_this(), std::move(picture), place);
        return nullptr;
    }

    tlogoobject* primFinishSelection(tlogoobject*, tlogoobject* drop)
    {
        // True drops the selection and false discards it. Without a selection, drop returns at
        // once and discard only resets empty pointers.
        if (drop->asBool())
            Selection::instance().drop();
        else
            Selection::instance().discard();
        return nullptr;
    }

} // namespace

void registerSelectionPrimitives(tmultiobject& surfaceClass)
{
    static constexpr PrimitiveRow rows[] = {
        fixed<1>("createselection", etFun, primCreateSelection),
        fixed<1>("createfileselection", etFun, primCreateFileSelection),
    };
    registerPrimitives(surfaceClass.procTable(), &surfaceClass, rows);
}

void registerSelectionEnding(tMainLogoObject& main)
{
    static constexpr PrimitiveRow rows[] = {
        fixed<1>("finishselection", etFun, primFinishSelection),
    };
    registerPrimitives(main.procTable(), &main, rows);
}

} // namespace velmora
