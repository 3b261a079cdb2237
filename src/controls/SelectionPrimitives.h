// The primitives of selections (Selection.h): "createselection" and "createfileselection" of
// pages and panes, and the main object's "finishselection".
#pragma once

#include "objects/MultiObject.h"

namespace velmora {

class tMainLogoObject;

void registerSelectionPrimitives(tmultiobject& surfaceClass);
void registerSelectionEnding(tMainLogoObject& main);

} // namespace velmora
