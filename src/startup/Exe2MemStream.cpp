/*
 * Maps a whole file read-only with POSIX calls and serves it, or one member's slice of it, through
 * SpanStream; each stream holds its MappedFile by shared pointer, so the view stays mapped while
 * any stream over it lives.
 */
#include "startup/Exe2MemStream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

MappedFile::MappedFile(const std::string& path)
{
    m_file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_file < 0)
        throw ContainerError("exe stream error 1 " + path);
    struct stat status { };
    // Only regular files are mapped, with st_size as the length.
    if (::fstat(m_file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_file);
        throw ContainerError("exe stream error 1 " + path);
    }
    m_size = static_cast<size_t>(status.st_size);
    // An empty file has nothing to map; it reads as no bytes.
    if (m_size == 0)
        return;
    void* view = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, m_file, 0);
    if (view == MAP_FAILED) {
        ::close(m_file);
        throw ContainerError("exe stream error 3");
    }
    m_view = static_cast<const uint8_t*>(view);
}

// m_view is null for an empty file, so munmap is skipped; the descriptor is open here, since every
// earlier failure closed it and threw.
MappedFile::~MappedFile()
{
    if (m_view)
        ::munmap(const_cast<uint8_t*>(m_view), m_size);
    ::close(m_file);
}

tExe2MemStream::tExe2MemStream(std::shared_ptr<const MappedFile> file)
    : SpanStream(file->bytes())
    , m_file(std::move(file))
{
}

tExe2MemStream::tExe2MemStream(
    std::shared_ptr<const MappedFile> file, const ContainerMember& member)
    : m_file(std::move(file))
{
    // The file may have changed since its directory was read.
    const std::span<const uint8_t> whole = m_file->bytes();
    // Checking size against whole.size() - offset, after offset is known to fit, keeps offset +
    // size from overflowing.
    if (member.offset > whole.size() || member.size > whole.size() - member.offset)
        throw ContainerError("exe stream not found");
    setBytes(whole.subspan(member.offset, member.size));
}

int64_t tExe2MemStream::write(std::span<const uint8_t>)
{
    // Throws, where the base class answers -1.
    throw ContainerError("Cannot write to internal stream");
}

} // namespace velmora
