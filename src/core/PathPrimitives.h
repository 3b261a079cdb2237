// The main object's primitives of file names and search paths (FileNames.h): "expandfilename",
// "loadpath", "path", "setpath", "reducepath", and the listings and table saving the player
// answers without touching the file system: "filelist", "folderlist", "savetable".
#pragma once

namespace velmora {

class tLogoTab;
class tlogoobject;

void registerPathPrimitives(tLogoTab& table, tlogoobject* owner);

} // namespace velmora
