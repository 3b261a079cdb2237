/*
 * Lays the files' bytes out back to back and appends the trailer containerTrailer builds from
 * their names and sizes.
 */
#include "startup/ContainerWriter.h"

#include "startup/ContainerDirectory.h"

namespace velmora {

std::vector<uint8_t> containerBytes(const std::vector<ContainerFile>& files)
{
    std::vector<uint8_t> bytes;
    std::vector<ContainerMember> members;
    for (const ContainerFile& file : files) {
        // The offset is a position in this vector only; the trailer keeps names and sizes, and a
        // reader works offsets out backwards from N.
        members.push_back({ file.name, bytes.size(), static_cast<uint32_t>(file.bytes.size()) });
        bytes.insert(bytes.end(), file.bytes.begin(), file.bytes.end());
    }
    const std::vector<uint8_t> trailer = containerTrailer(members);
    bytes.insert(bytes.end(), trailer.begin(), trailer.end());
    return bytes;
}

} // namespace velmora
