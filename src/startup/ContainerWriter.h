// ContainerWriter: the bytes of a container, to append to a copy of the player (a stand-alone
// executable) or to write after the header of an external container file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The start of an external container file: its magic and format version.
constexpr std::string_view externalContainerHeader = "VWP01";

struct ContainerFile {
    std::string name; // single-byte text, without folders
    std::vector<uint8_t> bytes;
};

// The members one after another, then the directory's trailer (ContainerDirectory.h).
std::vector<uint8_t> containerBytes(const std::vector<ContainerFile>& files);

} // namespace velmora
