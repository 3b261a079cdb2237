/*
 * Reads and writes the trailer at a container file's end: readContainerDirectory goes backwards
 * from the magic to D, the directory and N, then places the members just before N;
 * containerTrailer builds the same trailer from members, and findMember searches them with the
 * current name comparison.
 */
#include "startup/ContainerDirectory.h"

#include "localization/LittleEndian.h"
#include "localization/NameComparison.h"

#include <cstring>

namespace velmora {

namespace {

    constexpr std::string_view magic = "PIMA";
    // N before the directory; D and the magic after it.
    constexpr uint64_t countSize = 4;
    constexpr uint64_t trailerSize = 8;

    void appendWord(std::vector<uint8_t>& bytes, uint32_t value)
    {
        bytes.resize(bytes.size() + 4);
        writeLittleEndian32(bytes.data() + bytes.size() - 4, value);
    }

} // namespace

std::vector<ContainerMember> readContainerDirectory(std::span<const uint8_t> file)
{
    const uint64_t size = file.size();
    // With at least 8 bytes both the magic and D are readable.
    if (size < trailerSize
        || std::memcmp(file.data() + size - magic.size(), magic.data(), magic.size()) != 0)
        throw ContainerError("FileProblem");
    const uint64_t directoryLength = readLittleEndian32(file.data() + size - trailerSize);
    // Also checks that N fits; D is at most 2^32-1, so the sum in 64 bits cannot overflow.
    if (directoryLength + countSize + trailerSize > size)
        return {};
    const uint64_t directoryStart = size - trailerSize - directoryLength;
    const uint32_t count = readLittleEndian32(file.data() + directoryStart - countSize);
    std::vector<ContainerMember> members;
    uint64_t at = directoryStart;
    uint64_t total = 0;
    // N is not checked against the directory's length; each entry is bounded on its own below.
    for (uint32_t index = 0; index < count; ++index) {
        const uint64_t end = directoryStart + directoryLength;
        const auto* nameEnd = static_cast<const uint8_t*>(
            std::memchr(file.data() + at, 0, end > at ? end - at : 0));
        // Each entry needs its zero byte and then its four size bytes inside the directory, else
        // the whole directory is given up.
        if (!nameEnd || static_cast<uint64_t>(nameEnd - file.data()) + 1 + 4 > end)
            return {};
        ContainerMember member;
        member.name.assign(reinterpret_cast<const char*>(file.data() + at),
            static_cast<size_t>(nameEnd - (file.data() + at)));
        at = static_cast<uint64_t>(nameEnd - file.data()) + 1;
        member.size = readLittleEndian32(file.data() + at);
        at += 4;
        total += member.size;
        members.push_back(std::move(member));
    }
    const uint64_t membersEnd = directoryStart - countSize;
    if (total > membersEnd)
        return {};
    // Members lie back to back, the last ending where N begins: with N at 100 and sizes 30 and 20,
    // total is 50 and the offsets are 50 and 80.
    uint64_t offset = membersEnd - total;
    for (ContainerMember& member : members) {
        member.offset = offset;
        offset += member.size;
    }
    return members;
}

const ContainerMember* findMember(
    const std::vector<ContainerMember>& members, std::string_view name)
{
    // The first match wins when names repeat.
    for (const ContainerMember& member : members)
        if (currentNameComparison().equal(member.name, name))
            return &member;
    return nullptr;
}

std::vector<uint8_t> containerTrailer(const std::vector<ContainerMember>& members)
{
    std::vector<uint8_t> trailer;
    appendWord(trailer, static_cast<uint32_t>(members.size()));
    // Recorded after N so that D counts only the entries, as the reader expects.
    const size_t directoryStart = trailer.size();
    for (const ContainerMember& member : members) {
        for (char c : member.name)
            trailer.push_back(static_cast<uint8_t>(c));
        trailer.push_back(0);
        appendWord(trailer, member.size);
    }
    appendWord(trailer, static_cast<uint32_t>(trailer.size() - directoryStart));
    for (char c : magic)
        trailer.push_back(static_cast<uint8_t>(c));
    return trailer;
}

} // namespace velmora
