/*
 * Keeps the process-wide container: setSource names a file and drops what was read, ensure reads
 * its directory through load on first need, and open and openWhole give streams that map the file
 * anew.
 */
#include "startup/Container.h"

namespace velmora {

Container& Container::instance()
{
    static Container container;
    return container;
}

void Container::setSource(std::optional<std::string> path)
{
    std::lock_guard hold(m_lock);
    m_source = std::move(path);
    m_loaded = false;
    m_members.clear();
}

void Container::load(const std::string& path, bool fatal)
{
    std::lock_guard hold(m_lock);
    m_path = path;
    // Set before the file is opened, so a failed load is not retried by ensure; the path and an
    // empty directory stay.
    m_loaded = true;
    m_members.clear();
    std::shared_ptr<const MappedFile> file;
    try {
        file = std::make_shared<const MappedFile>(path);
    } catch (const ContainerError& error) {
        if (fatal)
            throw ContainerFatal(std::string("FATAL: Cannot access files (") + error.what() + ")");
        // Without fatal the original ContainerError reaches the caller.
        throw;
    }
    try {
        m_members = readContainerDirectory(file->bytes());
    } catch (const ContainerError&) {
        if (fatal)
            throw ContainerFatal("FATAL: The file is corrupt ");
        throw;
    }
}

void Container::ensure()
{
    std::optional<std::string> source;
    {
        std::lock_guard hold(m_lock);
        // The source is copied out so that load, which takes the lock itself, runs after it is
        // released; std::mutex is not recursive.
        if (m_loaded || !m_source)
            return;
        source = m_source;
    }
    load(*source, true);
}

const std::vector<ContainerMember>& Container::members()
{
    ensure();
    return m_members;
}

std::shared_ptr<const MappedFile> Container::mapped()
{
    // Each call maps m_path again, and the stream keeps that mapping alive through the shared
    // pointer.
    return std::make_shared<const MappedFile>(m_path);
}

std::unique_ptr<tExe2MemStream> Container::open(std::string_view name)
{
    const ContainerMember* member = findMember(members(), name);
    if (!member)
        throw ContainerError("exe stream not found");
    return std::make_unique<tExe2MemStream>(mapped(), *member);
}

std::unique_ptr<tExe2MemStream> Container::openWhole()
{
    ensure();
    return std::make_unique<tExe2MemStream>(mapped());
}

bool Container::contains(std::string_view name) { return findMember(members(), name) != nullptr; }

} // namespace velmora
