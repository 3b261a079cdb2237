/*
 * Decodes picture files with Qt's image readers and turns each into an image of one frame.
 * Extensions must match exactly as given, in capitals; metafiles are recognised but not read here.
 * Every size is checked against a fixed ceiling and against what the file's length makes
 * plausible. The check runs before decoding when the reader announces a size, and again on each
 * decoded picture. A GIF keeps its frames as animation steps with delays and alpha masks. Other
 * formats give one opaque bitmap with its hot spot at the centre.
 */
#include "graphics/PictureFiles.h"

#include "values/Errors.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

    struct PictureKind {
        std::string_view extension;
        const char* format; // Qt's reader; none for a metafile
    };

    // WMF has no reader and EMF is listed apart, so both pass isPictureExtension, but
    // readPictureFile rejects them as a file problem.
    constexpr std::array<PictureKind, 7> pictureKinds { {
        { "BMP", "bmp" },
        { "ICO", "ico" },
        { "JPG", "jpeg" },
        { "JPE", "jpeg" },
        { "JPEG", "jpeg" },
        { "GIF", "gif" },
        { "WMF", nullptr },
    } };
    constexpr std::string_view enhancedMetafile = "EMF";

    const PictureKind* kindOf(std::string_view extension)
    {
        for (const PictureKind& kind : pictureKinds)
            if (kind.extension == extension)
                return &kind;
        return nullptr;
    }

    void checkSize(QSize size, size_t fileSize, const std::string& source)
    {
        // Widening before the multiply keeps, for example, 50000 by 50000 from overflowing int.
        const int64_t pixels = int64_t { size.width() } * size.height();
        // Any file may hold at least smallestPictureLimit pixels; beyond that, the allowance grows
        // with the file's length.
        const int64_t plausible = std::max<int64_t>(
            smallestPictureLimit, static_cast<int64_t>(fileSize) * pixelsPerFileByte);
        if (pixels > largestPicture || pixels > plausible)
            throw eLogoException(erImageFile, source);
    }

    // Qt allocates the whole picture before it decodes a line, so the size it announces is
    // checked first; a reader that announces none has its pictures checked as they come.
    void checkAnnouncedSize(const QImageReader& reader, size_t fileSize, const std::string& source)
    {
        if (reader.size().isValid())
            checkSize(reader.size(), fileSize, source);
    }

    QImage onBlack(const QImage& picture)
    {
        // Painting over black leaves an icon's transparent parts black, and the picture gets no
        // mask.
        QImage made(picture.size(), QImage::Format_RGB32);
        made.fill(qRgb(0, 0, 0));
        QPainter painter(&made);
        painter.drawImage(0, 0, picture);
        return made;
    }

    PictureRef gifPicture(const QImage& frame, int delay)
    {
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        // The centre rounds down: a 5 by 3 frame gets (2, 1).
        const QPoint centre(argb.width() / 2, argb.height() / 2);
        // A negative delay becomes 0.
        return makePicture(argb, maskOfAlpha(argb), centre, std::max(0, delay));
    }

    ImageContent readGif(
        QImageReader& reader, ImageLoadMode mode, size_t fileSize, const std::string& source)
    {
        std::vector<PictureRef> pictures;
        QImage frame;
        while (reader.read(&frame)) {
            checkSize(frame.size(), fileSize, source);
            pictures.push_back(gifPicture(frame, reader.nextImageDelay()));
            // A preview needs only the first frame.
            if (mode == ImageLoadMode::Preview)
                break;
        }
        // A GIF with no readable frame is an image-file error.
        if (pictures.empty())
            throw eLogoException(erImageFile, source);
        return { { makeFrame(std::move(pictures)) }, { .style = FrameStyle::Frame } };
    }

} // namespace

bool isPictureExtension(std::string_view extension)
{
    return kindOf(extension) || extension == enhancedMetafile;
}

ImageContent contentOfBitmap(QImage bitmap)
{
    const QPoint centre(bitmap.width() / 2, bitmap.height() / 2);
    return { { makeFrame({ makePicture(std::move(bitmap), {}, centre, 0) }) },
        { .style = FrameStyle::Frame } };
}

ImageContent readPictureFile(std::span<const uint8_t> bytes, std::string_view extension,
    ImageLoadMode mode, const std::string& source)
{
    const PictureKind* kind = kindOf(extension);
    if (!kind || !kind->format)
        throw eLogoException(erFileProblem, source);
    QByteArray data = QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind->format);
    checkAnnouncedSize(reader, bytes.size(), source);
    if (extension == "GIF")
        return readGif(reader, mode, bytes.size(), source);
    QImage picture;
    if (!reader.read(&picture))
        throw eLogoException(erImageFile, source);
    checkSize(picture.size(), bytes.size(), source);
    return contentOfBitmap(extension == "ICO" ? onBlack(picture) : std::move(picture));
}

} // namespace velmora
