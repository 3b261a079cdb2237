/*
 * Moves images between the program and the system clipboard. Putting an image stores a plain
 * bitmap of its first frame's first picture, which other programs can read. It also stores the
 * full image record under a private format. Reading copies what the clipboard holds in the window
 * thread, then rebuilds the image from the record when there is one, else from the bitmap.
 */
#include "graphics/ImageClipboard.h"

#include "graphics/ByteReader.h"
#include "graphics/ImageLoading.h"
#include "graphics/ImageRecord.h"
#include "graphics/PictureFiles.h"
#include "graphics/SurfacePictures.h"
#include "processes/MainThreadCall.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velmora {

namespace {
    const QString recordFormat = QStringLiteral("application/x-velmora-image");
}

bool putImageOnClipboard(const ImageContent& image)
{
    // With no frame or no picture there is nothing to put, so it returns false and the clipboard
    // keeps its old contents.
    if (image.frames.empty() || image.frames.front()->pictures().empty())
        return false;
    const QImage bitmap = pixelsToDraw(*image.frames.front()->pictures().front());
    if (bitmap.isNull())
        return false;
    const std::vector<uint8_t> record = imageRecord(image);
    auto* data = new QMimeData;
    data->setImageData(bitmap);
    data->setData(recordFormat,
        QByteArray(
            reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size())));
    // The clipboard takes ownership of the mime data.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

namespace {

    // What the clipboard holds of an image, copied in the window thread.
    struct HeldImage {
        std::optional<QByteArray> record;
        QImage bitmap;
    };

    HeldImage heldImage()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data)
            return {};
        if (data->hasFormat(recordFormat))
            return { data->data(recordFormat), {} };
        if (data->hasImage())
            return { std::nullopt, qvariant_cast<QImage>(data->imageData()) };
        return {};
    }

} // namespace

std::optional<ImageContent> imageOnClipboard(ImageLoadMode mode)
{
    HeldImage held;
    MainThreadCaller::current().call([&] { held = heldImage(); });
    if (held.record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(held.record->constData());
        return readImageRecord(
            ByteReader(std::span(bytes, static_cast<size_t>(held.record->size())), "clipboard"),
            mode);
    }
    // A plain bitmap becomes an image of one picture, with its hot spot at the centre.
    if (!held.bitmap.isNull())
        return contentOfBitmap(held.bitmap);
    return std::nullopt;
}

void installClipboardImages()
{
    setImageSources({ .resource = {}, .clipboard = imageOnClipboard });
}

} // namespace velmora
