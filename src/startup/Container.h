// Container: the program's container, process-wide: the stand-alone player's own executable, or
// the external container file a host passes; a player started by a host with a plain project
// file has none. Its directory is read once, at start-up or at the first open, and only read
// afterwards; every member opened is a stream of its own over a mapping of the file.
#pragma once

#include "startup/ContainerDirectory.h"
#include "startup/Exe2MemStream.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A failure that ends the program, after its message is shown.
class ContainerFatal : public ContainerError {
public:
    using ContainerError::ContainerError;
};

class Container {
public:
    static Container& instance();

    // Where the directory is read from when it is first needed; none for a player without a
    // container.
    void setSource(std::optional<std::string> path);

    // Reads the directory of the file (the source's, whether it works or not, is then read). A
    // file that cannot be opened or does not end as a container is ContainerFatal when `fatal`
    // ("FATAL: Cannot access files (...)", "FATAL: The file is corrupt "), else ContainerError.
    void load(const std::string& path, bool fatal);
    // Reads the source's directory, fatally, unless it was read.
    void ensure();

    // The member of that name, without regard to letter case: ContainerError "exe stream not
    // found" when there is none.
    std::unique_ptr<tExe2MemStream> open(std::string_view name);
    // The whole container file.
    std::unique_ptr<tExe2MemStream> openWhole();
    bool contains(std::string_view name);

    const std::vector<ContainerMember>& members();
    const std::string& path() const { return m_path; }

private:
    Container() = default;
    std::shared_ptr<const MappedFile> mapped();

    std::mutex m_lock; // the first read of the directory may come from any thread
    std::optional<std::string> m_source;
    std::string m_path;
    bool m_loaded = false;
    std::vector<ContainerMember> m_members;
};

} // namespace velmora
