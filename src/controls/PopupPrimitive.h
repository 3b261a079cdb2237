// "popup": a pop-up menu of a menu list (MenuList.h) at a point of the current page, outputting
// the value of the entry chosen, or the empty list when nothing was. Shown through the dialogs
// (core/Dialogs.h), so that a script can choose instead of a person.
#pragma once

namespace velmora {

class tMainLogoObject;

void registerPopupPrimitive(tMainLogoObject& main);

} // namespace velmora
