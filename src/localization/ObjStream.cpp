#include "localization/ObjStream.h"

#include <algorithm>

namespace velmora {

namespace {

    constexpr size_t lengthSize = 4;

    size_t storedLength(std::span<const uint8_t> block)
    {
        if (block.size() < lengthSize)
            return 0;
        uint32_t length = 0;
        for (size_t i = 0; i < lengthSize; ++i)
            length |= static_cast<uint32_t>(block[i]) << (8 * i);
        return std::min<size_t>(length, block.size() - lengthSize);
    }

} // namespace

tObjStream::tObjStream(std::span<const uint8_t> block)
    : SpanStream(block.subspan(std::min(block.size(), lengthSize), storedLength(block)))
{
}

std::vector<uint8_t> makeObjBlock(std::span<const uint8_t> bytes)
{
    const auto length = static_cast<uint32_t>(bytes.size());
    std::vector<uint8_t> block;
    block.reserve(lengthSize + bytes.size());
    for (size_t i = 0; i < lengthSize; ++i)
        block.push_back(static_cast<uint8_t>(length >> (8 * i)));
    block.insert(block.end(), bytes.begin(), bytes.end());
    return block;
}

} // namespace velmora
