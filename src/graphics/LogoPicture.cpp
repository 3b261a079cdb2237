/*
 * Builds immutable pictures and keeps their rule: an RGB32 bitmap, and optionally a 1-bit mask of
 * the same size whose index 1 marks transparency. Wherever the mask is set, the bitmap is black.
 * Derived pictures go back through the same constructor, so they keep the rule too.
 */
#include "graphics/LogoPicture.h"

namespace velmora {

namespace {

    // Index 1 of the mask's colour table is the transparent one, so a set bit means transparent.
    constexpr int transparentIndex = 1;

    // A 1-bit image keeps eight pixels a byte, the leftmost in the highest bit.
    bool isSet(const uchar* maskLine, int x) { return maskLine[x >> 3] & (0x80 >> (x & 7)); }

    // Whatever its colour table said, the mask comes out with index 1 white: a pixel counts as
    // transparent when its colour is light.
    QImage normalisedMask(const QImage& mask)
    {
        // A mask that is already 1-bit with black at 0 and white at 1 is kept as it is. Any other
        // mask is rebuilt pixel by pixel.
        if (mask.format() == QImage::Format_Mono && mask.colorCount() == 2
            && mask.color(0) == qRgb(0, 0, 0)
            && mask.color(transparentIndex) == qRgb(255, 255, 255))
            return mask;
        QImage made = makeOpaqueMask(mask.size());
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                if (qGray(mask.pixel(x, y)) >= 128)
                    setTransparent(made, x, y);
        return made;
    }

    bool isBlackUnderMask(const QImage& image, const QImage& mask)
    {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const uchar* maskLine = mask.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (isSet(maskLine, x) && qRgb(0, 0, 0) != line[x])
                    return false;
        }
        return true;
    }

    // Pictures made from others share their bitmap, which is only copied when it breaks the rule.
    void blackenUnderMask(QImage& image, const QImage& mask)
    {
        // Checking first leaves a conforming shared bitmap alone, since writing through scanLine
        // would detach a private copy.
        if (isBlackUnderMask(image, mask))
            return;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const uchar* maskLine = mask.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (isSet(maskLine, x))
                    line[x] = qRgb(0, 0, 0);
        }
    }

} // namespace

// m_image is declared before m_mask, so the size check compares against the converted bitmap. A
// null image has zero size, which drops any non-empty mask.
tLogoPicture::tLogoPicture(QImage image, QImage mask, QPoint hotSpot, int32_t delay)
    : m_image(image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32))
    , m_mask(mask.isNull() || mask.size() != m_image.size() ? QImage() : normalisedMask(mask))
    , m_hotSpot(hotSpot)
    , m_delay(delay)
{
    if (hasMask())
        blackenUnderMask(m_image, m_mask);
}

bool tLogoPicture::isTransparentAt(int x, int y) const
{
    // With no mask, or outside the mask's area, a pixel counts as opaque.
    return hasMask() && m_mask.valid(x, y) && isSet(m_mask.constScanLine(y), x);
}

PictureRef makePicture(QImage image, QImage mask, QPoint hotSpot, int32_t delay)
{
    return std::make_shared<const tLogoPicture>(std::move(image), std::move(mask), hotSpot, delay);
}

PictureRef withHotSpot(const tLogoPicture& picture, QPoint hotSpot)
{
    return makePicture(picture.image(), picture.mask(), hotSpot, picture.delay());
}

PictureRef withDelay(const tLogoPicture& picture, int32_t delay)
{
    return makePicture(picture.image(), picture.mask(), picture.hotSpot(), delay);
}

QImage makeOpaqueMask(QSize size)
{
    QImage mask(size, QImage::Format_Mono);
    mask.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    // Every bit becomes index 0, black, so the mask starts fully opaque.
    mask.fill(0);
    return mask;
}

void setTransparent(QImage& mask, int x, int y)
{
    // Same layout as isSet: x = 10 sets bit 0x80 >> 2 = 0x20 of byte 1.
    mask.scanLine(y)[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
}

QImage maskOfAlpha(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return {};
    // After the conversion, alpha is read straight from each 32-bit pixel: alpha 127 becomes
    // transparent, 128 stays opaque.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage mask = makeOpaqueMask(argb.size());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) < 128)
                setTransparent(mask, x, y);
    }
    return mask;
}

} // namespace velmora
