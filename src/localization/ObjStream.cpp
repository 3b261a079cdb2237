/*
 * Writes and reads length-prefixed blocks: makeObjBlock puts a four-byte little-endian length
 * before the bytes, and tObjStream narrows a SpanStream to the bytes that length names.
 */
#include "localization/ObjStream.h"

#include "localization/LittleEndian.h"

#include <algorithm>

namespace velmora {

namespace {

    constexpr size_t lengthSize = 4;

    size_t storedLength(std::span<const uint8_t> block)
    {
        if (block.size() < lengthSize)
            return 0;
        // A length past the block is cut to what follows the prefix: a 10-byte block claiming 100
        // reads as 6 bytes.
        return std::min<size_t>(readLittleEndian32(block.data()), block.size() - lengthSize);
    }

} // namespace

tObjStream::tObjStream(std::span<const uint8_t> block)
    : SpanStream(block.subspan(std::min(block.size(), lengthSize), storedLength(block)))
{
}

std::vector<uint8_t> makeObjBlock(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> block(lengthSize + bytes.size());
    writeLittleEndian32(block.data(), static_cast<uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), block.begin() + lengthSize);
    return block;
}

} // namespace velmora
