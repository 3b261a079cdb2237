// Unsigned 32-bit numbers as the program's stored formats hold them: least significant byte first
// (the built-in dictionary blocks, LGF files, the container's directory).
#pragma once

#include <cstdint>

namespace velmora {

inline uint32_t readLittleEndian32(const uint8_t* bytes)
{
    return uint32_t { bytes[0] } | uint32_t { bytes[1] } << 8 | uint32_t { bytes[2] } << 16
        | uint32_t { bytes[3] } << 24;
}

inline void writeLittleEndian32(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace velmora
