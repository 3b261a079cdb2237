// The dialog primitives of the main object: "messagebox", "dialogbox", "readworddialog" and
// "readlistdialog", shown through the installed dialogs (Dialogs.h). A dialog not told its
// caption, prompt or text shows what the main object remembers of the last one.
#pragma once

namespace velmora {

class tLogoTab;
class tlogoobject;

void registerDialogPrimitives(tLogoTab& table, tlogoobject* owner);

} // namespace velmora
