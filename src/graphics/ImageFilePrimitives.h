// The main object's image file primitives: "loadimage" and "loadbitmap" read an image by name
// (ImageLoading.h); "saveimage", "appendimage" and "savebitmap" put one on the clipboard, the only
// place the player saves images to.
#pragma once

namespace velmora {

class tLogoTab;
class tlogoobject;

void registerImageFilePrimitives(tLogoTab& table, tlogoobject* owner);

} // namespace velmora
