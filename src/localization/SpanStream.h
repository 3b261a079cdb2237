// SpanStream: a read-only stream over bytes it does not own, such as a block built into the
// program or a member of a mapped file. Writing fails (-1) unless a kind of stream says otherwise.
#pragma once

#include "localization/ByteStream.h"

namespace velmora {

class SpanStream : public ByteStream {
public:
    explicit SpanStream(std::span<const uint8_t> bytes = {})
        : m_bytes(bytes)
    {
    }

    int64_t read(std::span<uint8_t> buffer) override;
    int64_t write(std::span<const uint8_t> bytes) override;
    int64_t seek(int64_t offset, SeekOrigin origin) override;
    int64_t size() override { return static_cast<int64_t>(m_bytes.size()); }

    // The bytes the stream reads.
    std::span<const uint8_t> bytes() const { return m_bytes; }

protected:
    void setBytes(std::span<const uint8_t> bytes) { m_bytes = bytes; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

} // namespace velmora
