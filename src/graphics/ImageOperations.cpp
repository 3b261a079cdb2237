/*
 * Starts the image subsystem. The image class table gets the access, construction and property
 * operations with no owner. The main object's procedure table gets the builders and the file
 * primitives.
 */
#include "graphics/ImageOperations.h"

#include "core/MainObj.h"
#include "graphics/ImageBuilders.h"
#include "graphics/ImageFilePrimitives.h"
#include "graphics/ImageOperationRows.h"
#include "interpreter/ClassTables.h"

namespace velmora {

void registerImageOperations(ClassTables& tables)
{
    for (const auto& family : { imageAccessRows(), imageConstructionRows(), imagePropertyRows() })
        registerPrimitives(tables.images, nullptr, family);
}

void startImages(tMainLogoObject& main)
{
    registerImageOperations(ClassTables::instance());
    registerImageBuilders(main.procTable(), &main);
    registerImageFilePrimitives(main.procTable(), &main);
}

} // namespace velmora
