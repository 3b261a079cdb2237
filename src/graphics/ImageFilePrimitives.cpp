/*
 * Registers the main object's image file primitives, each with a fixed argument count. Both
 * loaders read a whole image by name and wrap its frames and info in a new Logo image. They differ
 * only in the extension assumed when the name has none. All three saving names share one handler:
 * it accepts only the clipboard as destination, checks that the value is an image with frames, and
 * hands it to the window thread.
 */
#include "graphics/ImageFilePrimitives.h"

#include "core/Clipboard.h"
#include "graphics/ImageClipboard.h"
#include "graphics/ImageLoading.h"
#include "graphics/LogoImage.h"
#include "interpreter/Registration.h"
#include "processes/MainThreadCall.h"

namespace velmora {

namespace {

    tlogoobject* loadedImage(tlogoobject* name, DefaultExtension missing)
    {
        // Error 8 for a name that is no word.
        ImageContent content = loadImageContent(name->text(), ImageLoadMode::Full, missing);
        return new tLogoImage(std::move(content.frames), content.info);
    }

    tlogoobject* primLoadImage(tlogoobject*, tlogoobject* name)
    {
        return loadedImage(name, DefaultExtension::Lgf);
    }

    tlogoobject* primLoadBitmap(tlogoobject*, tlogoobject* name)
    {
        return loadedImage(name, DefaultExtension::Bmp);
    }

    // Only the clipboard takes images: any other name is error 51, and nothing is written.
    tlogoobject* primSaveImage(tlogoobject*, tlogoobject* name, tlogoobject* value)
    {
        if (!namesClipboard(name))
            throw eLogoException(erNoSave, name);
        if (!value->isImage())
            throw eLogoException(erExpectImage, value);
        const auto* image = static_cast<tLogoImage*>(value);
        if (image->frames().empty())
            throw eLogoException(erEmptyImage, value);
        const ImageContent content { image->frames(), image->info() };
        bool put = false;
        // When the first picture has no bitmap, nothing is put, and the value counts as an empty
        // image.
        MainThreadCaller::current().call([&] { put = putImageOnClipboard(content); });
        if (!put)
            throw eLogoException(erEmptyImage, value);
        return nullptr;
    }

} // namespace

void registerImageFilePrimitives(tLogoTab& table, tlogoobject* owner)
{
    static constexpr PrimitiveRow rows[] = {
        fixed<1>("loadimage", etFun, primLoadImage),
        fixed<1>("loadbitmap", etFun, primLoadBitmap),
        fixed<2>("saveimage", etFun, primSaveImage),
        fixed<2>("appendimage", etFun, primSaveImage),
        fixed<2>("savebitmap", etFun, primSaveImage),
    };
    registerPrimitives(table, owner, rows);
}

} // namespace velmora
