// ImageClipboard: images on the system clipboard. An image goes there as an ordinary bitmap, for
// other programs, and as its image record, which keeps every frame, mask and hot spot for this
// one; it comes back from the record when there is one, else from the bitmap.
#pragma once

#include "graphics/ImageContent.h"

#include <optional>

namespace velmora {

// In the window thread. Whether the image had a bitmap to put there.
bool putImageOnClipboard(const ImageContent& image);
// In a Logo process, under the interpreter lock: the clipboard is read in the window thread, the
// image made here. None when the clipboard holds no image; a record that is not one is an error
// of the record's reader.
std::optional<ImageContent> imageOnClipboard(ImageLoadMode mode);

// Makes the clipboard the image source of the clipboard's name (ImageLoading.h).
void installClipboardImages();

} // namespace velmora
