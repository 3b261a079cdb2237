/*
 * A growable in-memory stream: reads copy from the held bytes at the position, writes overwrite
 * them there and extend them past the end, and seeks go through seekPosition.
 */
#include "localization/MemoryStream.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

int64_t MemoryStream::read(std::span<uint8_t> buffer)
{
    // The position never passes the end, since seeks are bounded by seekPosition and writes resize
    // first, so the subtraction cannot wrap; at the end count is 0, the end-of-stream answer.
    const size_t count = std::min(buffer.size(), m_bytes.size() - m_position);
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position), count, buffer.begin());
    m_position += count;
    return static_cast<int64_t>(count);
}

int64_t MemoryStream::write(std::span<const uint8_t> bytes)
{
    const size_t end = m_position + bytes.size();
    if (end > m_bytes.size())
        m_bytes.resize(end);
    std::copy(
        bytes.begin(), bytes.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position));
    m_position = end;
    return static_cast<int64_t>(bytes.size());
}

int64_t MemoryStream::seek(int64_t offset, SeekOrigin origin)
{
    return seekPosition(m_position, size(), offset, origin);
}

} // namespace velmora
