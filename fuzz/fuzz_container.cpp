// Any byte string read as a file with a container at its end: its directory is read, or the file
// is refused as "FileProblem"; every member found lies inside the file, is found again by its
// name, and writing the directory back gives the same members.
#include "startup/ContainerDirectory.h"

#include <cstdlib>
#include <string_view>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<ContainerMember> members;
    try {
        members = readContainerDirectory({ data, size });
    } catch (const ContainerError& error) {
        if (std::string_view(error.what()) != "FileProblem")
            std::abort();
        return 0;
    }
    uint8_t sum = 0;
    for (const ContainerMember& member : members) {
        if (member.offset > size || member.size > size - member.offset)
            std::abort();
        for (uint64_t at = member.offset; at < member.offset + member.size; ++at)
            sum ^= data[at];
        if (!findMember(members, member.name))
            std::abort();
    }
    std::vector<uint8_t> rebuilt(static_cast<size_t>(sum) % 3, sum);
    for (const ContainerMember& member : members)
        rebuilt.resize(rebuilt.size() + member.size, 0);
    const std::vector<uint8_t> trailer = containerTrailer(members);
    rebuilt.insert(rebuilt.end(), trailer.begin(), trailer.end());
    const std::vector<ContainerMember> again = readContainerDirectory(rebuilt);
    if (again.size() != members.size())
        std::abort();
    for (size_t index = 0; index < members.size(); ++index)
        if (again[index].name != members[index].name || again[index].size != members[index].size)
            std::abort();
    return 0;
}
