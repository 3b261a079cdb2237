/*
 * Appends little-endian values to a growing byte vector. A length field can be written as a
 * placeholder and filled in once its block is written.
 */
#include "graphics/ByteWriter.h"

#include "localization/LittleEndian.h"

#include <bit>

namespace velmora {

void ByteWriter::u16(uint16_t value)
{
    u8(static_cast<uint8_t>(value));
    u8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::u32(uint32_t value)
{
    m_bytes.resize(m_bytes.size() + 4);
    putU32At(m_bytes.size() - 4, value);
}

void ByteWriter::f64(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        u8(static_cast<uint8_t>(bits >> (8 * i)));
}

size_t ByteWriter::reserveLength()
{
    u32(0);
    return m_bytes.size() - 4;
}

void ByteWriter::fillLength(size_t at)
{
    // The length counts only the bytes after the four-byte field itself.
    putU32At(at, static_cast<uint32_t>(m_bytes.size() - at - 4));
}

void ByteWriter::putU32At(size_t at, uint32_t value)
{
    writeLittleEndian32(m_bytes.data() + at, value);
}

} // namespace velmora
