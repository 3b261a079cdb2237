// Length-prefixed memory blocks: how dictionaries embedded in the program are read.
//
// An embedded block starts with its own length as an unsigned 32-bit little-endian number,
// followed by that many bytes. tObjStream reads those bytes and nothing else; it never writes
// and never owns the block. A length that claims more bytes than the block holds is cut to the
// bytes present, so a damaged block can be read safely.
#pragma once

#include "localization/SpanStream.h"

#include <vector>

namespace velmora {

class tObjStream final : public SpanStream {
public:
    explicit tObjStream(std::span<const uint8_t> block);
};

// A block that tObjStream reads back as bytes: the length, then the bytes.
std::vector<uint8_t> makeObjBlock(std::span<const uint8_t> bytes);

} // namespace velmora
