// ContainerDirectory: the members of a container, the files a stand-alone player carries appended
// to its own executable (or a host passes as an external "VWP01" file).
//
// Read from the end of the file backwards, all integers unsigned 32-bit little-endian: the magic
// "PIMA" last, before it D, the length of the directory, before that the directory (N entries,
// each a member name ended by a zero byte and the member's size), and before that N. The members'
// bytes lie one after another right before N, in directory order, without padding; whatever comes
// before the first member (the executable, or the external file's header) is not the container's.
//
// Member names are single-byte text, found without regard to letter case.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ContainerMember {
    std::string name;
    uint64_t offset = 0; // from the start of the file
    uint32_t size = 0;
};

// A failure of the container layer, with the words it is reported in.
class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The members listed at the end of a whole file's bytes. A file that does not end in "PIMA" is a
// ContainerError "FileProblem"; any other damage (lengths past the file, a name without its zero
// byte) gives no members.
std::vector<ContainerMember> readContainerDirectory(std::span<const uint8_t> file);

// The member of that name, compared without regard to letter case; none when there is none.
const ContainerMember* findMember(
    const std::vector<ContainerMember>& members, std::string_view name);

// The trailer that follows the members' bytes: N, the directory, D and the magic.
std::vector<uint8_t> containerTrailer(const std::vector<ContainerMember>& members);

} // namespace velmora
