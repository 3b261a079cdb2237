// tExe2MemStream: a read-only stream over a container member, or over a whole container file,
// reading the bytes of a read-only mapping of the file in place: a member is never copied out,
// so opening a large one costs no memory beyond the pages read.
//
// Each stream has its own mapping, so streams can be read by different threads at once. Writing
// is refused with the stream error "Cannot write to internal stream".
#pragma once

#include "localization/SpanStream.h"
#include "startup/ContainerDirectory.h"

#include <memory>
#include <span>
#include <string>

namespace velmora {

// A whole file mapped read-only, unmapped and closed when the last holder lets go.
class MappedFile {
public:
    // ContainerError "exe stream error 1 " and the path when the file cannot be opened; "exe
    // stream error 3" when it cannot be mapped.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const uint8_t> bytes() const { return { m_view, m_size }; }

private:
    int m_file = -1;
    const uint8_t* m_view = nullptr;
    size_t m_size = 0;
};

class tExe2MemStream final : public SpanStream {
public:
    // The whole file.
    explicit tExe2MemStream(std::shared_ptr<const MappedFile> file);
    // One member of it.
    tExe2MemStream(std::shared_ptr<const MappedFile> file, const ContainerMember& member);

    // Throws: a member is never written.
    int64_t write(std::span<const uint8_t> bytes) override;

private:
    std::shared_ptr<const MappedFile> m_file;
};

} // namespace velmora
