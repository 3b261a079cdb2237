/*
 * Reads copy from the viewed bytes at the position and advance it; writes fail with -1; seeks stay
 * within 0..size through seekPosition.
 */
#include "localization/SpanStream.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

int64_t SpanStream::read(std::span<uint8_t> buffer)
{
    // At the end count is 0, which callers take as the end of the stream.
    const size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position), count, buffer.begin());
    m_position += count;
    return static_cast<int64_t>(count);
}

int64_t SpanStream::write(std::span<const uint8_t>) { return -1; }

int64_t SpanStream::seek(int64_t offset, SeekOrigin origin)
{
    return seekPosition(m_position, size(), offset, origin);
}

} // namespace velmora
