/*
 * Turns the file names Logo code gives into paths and paths back into short names. A leading
 * marker stands for the program, project or application-data folder. An unmarked, unrooted name is
 * tried against each folder of the general search list. The lists are built lazily from the
 * interface strings and can be replaced per kind. start must come before any expand, which throws
 * until then; it also marks the lists for rebuilding.
 */
#include "core/FileNames.h"

#include "core/Clipboard.h"

#include "localization/DictionaryText.h"
#include "localization/InterfaceStrings.h"
#include "localization/LanguageDictionary.h"
#include "values/Errors.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace velmora {

namespace {

    constexpr char programMarker = '%';
    constexpr char projectMarker = '$';
    constexpr char applicationDataMarker = '\xA7';

    // Up to three dictionary keys name the kind, and empty keys are skipped; the extension is
    // appended to file parts that have none.
    struct KindRow {
        std::array<std::string_view, 3> names; // keys of section "pathnames"
        std::string_view extension;
    };
    // Indexed by kind number. Row 0, the general kind, has no names and no extension, so kindOf
    // never returns 0 for a word it recognises, and general names get nothing appended.
    constexpr std::array<KindRow, fileKindCount> kindRows = { {
        { {}, "" },
        { { "project", "screen" }, ".VMP" },
        { { "demo" }, ".VMP" },
        { { "help" }, ".HLP" },
        { { "image" }, ".LGF" },
        { { "media", "wave", "sound" }, ".WAV" },
        { { "text" }, ".TXT" },
        { { "web" }, ".VMP" },
        { { "button" }, ".LGF" },
    } };

    bool isSeparator(char c) { return c == '\\' || c == '/'; }
    bool endsWithSeparator(std::string_view text)
    {
        return !text.empty() && isSeparator(text.back());
    }

    // A name that says where it is: from the root, on a drive or on a network share.
    bool namesARoot(std::string_view folder)
    {
        // A drive letter followed by a colon, as in "C:" or "d:pics".
        if (folder.size() >= 2 && folder[1] == ':'
            && std::isalpha(static_cast<unsigned char>(folder[0])))
            return true;
        // A leading separator covers both "/usr/x" and a network share such as "\\server\x".
        return !folder.empty() && isSeparator(folder[0]);
    }

    // The file system's path of a name, its backslashes read as separators.
    std::filesystem::path systemPath(std::string text)
    {
        // On a system that separates with "/", "pics\cat.lgf" becomes "pics/cat.lgf", so the file
        // system sees the folder.
        std::replace(text.begin(), text.end(), '\\', '/');
        return std::filesystem::path(text);
    }

    bool fileExists(const std::string& name)
    {
        // Passing an error code makes a failing check give false instead of throwing.
        std::error_code error;
        return std::filesystem::is_regular_file(systemPath(name), error);
    }

    bool folderExists(const std::string& name)
    {
        std::error_code error;
        return std::filesystem::is_directory(systemPath(name), error);
    }

    // A folder that a search can use: an existing one, or a candidate that names a file prefix
    // rather than a folder.
    bool usableFolder(const std::string& candidate)
    {
        // A candidate that does not end with a separator, such as "pics/x", counts as usable
        // without any check.
        return !endsWithSeparator(candidate) || folderExists(candidate);
    }

    std::string xdgApplicationDataFolder()
    {
        // XDG_DATA_HOME wins over HOME, and a variable that is set but empty counts as unset. With
        // neither, the result is empty, so a "§" name becomes relative.
        if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
            return std::string(data) + "/velmora/";
        if (const char* home = std::getenv("HOME"); home && *home)
            return std::string(home) + "/.local/share/velmora/";
        return {};
    }

    // The folder with a separator at its end; no folder stays none.
    std::string asFolder(std::string folder)
    {
        // "C:\data" becomes "C:\data/", while "data\" and "data/" stay as they are.
        if (!folder.empty() && !endsWithSeparator(folder))
            folder += '/';
        return folder;
    }

    // Any dot in the file part counts, so "v1.2notes" gets no default extension.
    bool hasExtension(std::string_view file) { return file.find('.') != std::string_view::npos; }

} // namespace

FileNames& FileNames::instance()
{
    static FileNames names;
    return names;
}

void FileNames::start(std::string programFolder)
{
    // Marking the lists unbuilt makes the next use rebuild all of them from the interface strings,
    // which drops lists set by setSearchList.
    m_programFolder = asFolder(std::move(programFolder));
    m_started = true;
    m_listsBuilt = false;
    m_projectFolder.clear();
}

std::array<std::vector<std::string>, fileKindCount>& FileNames::searchLists() const
{
    // Built on first use, which is why the lists and flag are mutable and a const caller can
    // trigger it.
    if (!m_listsBuilt) {
        for (int32_t kind = 0; kind < fileKindCount; ++kind)
            m_searchLists[kind] = defaultSearchList(kind);
        m_listsBuilt = true;
    }
    return m_searchLists;
}

const std::vector<std::string>& FileNames::searchList(int32_t kind) const
{
    // The kind is not range-checked; callers must pass 0 to 8.
    return searchLists()[kind];
}

void FileNames::setApplicationDataFolder(std::string folder)
{
    m_applicationDataFolder = asFolder(std::move(folder));
}

void FileNames::setProjectFolder(std::string folder)
{
    // An empty folder stays empty, which makes "$" fall back as replaceMarker describes.
    m_projectFolder = asFolder(std::move(folder));
}

std::vector<std::string> FileNames::defaultSearchList(int32_t kind) const
{
    auto folder
        = [](std::string_view key) { return interfaceStrings().lookup("directories", key) + "/"; };
    const std::string program(1, programMarker);
    const std::string project(1, projectMarker);
    const std::string images = folder("image");
    // Entries are tried in order, the most specific first. For kind 4 the order is the project's
    // image folder, the program's image folder, the project folder, then the program folder.
    switch (kind) {
    case 1:
        return { project, program + folder("project"), program };
    case 2:
        return { program + folder("demo") };
    case 3:
        return { program + folder("help"), program };
    case 4:
        return { project + images, program + images, project, program };
    case 5:
        return { project + folder("media"), program + folder("media"), project, program };
    case 6:
        return { project + folder("text"), program + folder("text"), project, program };
    case 7: {
        const std::string web = folder("web");
        const std::string projects = folder("project");
        return { project + web, program + projects + web, program + web, project,
            program + projects, program };
    }
    case 8: {
        const std::string buttons = folder("button");
        return { project + images + buttons, project + buttons, program + images + buttons,
            program + buttons, project + images, program + images, project, program };
    }
    // Kind 0, the list expand searches, defaults to the program folder alone.
    default:
        return { program };
    }
}

std::string FileNames::replaceMarker(const std::string& candidate, bool searching) const
{
    if (candidate.empty())
        return candidate;
    // Used only when the first character is a marker.
    const std::string rest = candidate.substr(1);
    switch (candidate.front()) {
    case projectMarker:
        if (!m_projectFolder.empty())
            return m_projectFolder + rest;
        // With no project loaded, a search skips "$" entries because they come back empty, while a
        // single named "$" falls back to the program folder.
        return searching ? std::string() : m_programFolder + rest;
    case programMarker:
        return m_programFolder + rest;
    case applicationDataMarker:
        return (m_applicationDataFolder.empty() ? xdgApplicationDataFolder()
                                                : m_applicationDataFolder)
            + rest;
    default:
        return candidate;
    }
}

std::string FileNames::expand(int32_t kind, std::string_view name, uint32_t flags) const
{
    if (!m_started)
        throw eLogoException(erUnexpected, "Internal error - paths not initialised");
    // Clipboard names pass through unchanged, without any extension.
    if (namesClipboard(name))
        return std::string(name);
    std::string marker;
    if (!name.empty()
        && (name.front() == programMarker || name.front() == projectMarker
            || name.front() == applicationDataMarker)) {
        marker = name.front();
        name.remove_prefix(1);
    }
    // The split is after the last "\", "/" or ":", so "C:cat" gives folder "C:" and file "cat",
    // and the folder part keeps its separator.
    const size_t split = name.find_last_of("\\/:");
    const std::string folderPart(split == std::string_view::npos ? "" : name.substr(0, split + 1));
    std::string filePart(split == std::string_view::npos ? name : name.substr(split + 1));
    // With kind 4, "cat" becomes "cat.LGF", while "cat.png" and an empty file part stay as they
    // are.
    if (!(flags & expansion::noDefaultExtension) && !filePart.empty() && !hasExtension(filePart))
        filePart += kindRows[kind].extension;

    // Only names with no marker and no root are searched. The search always uses the general list;
    // the kind only chose the extension.
    const bool searching = marker.empty() && !namesARoot(folderPart);
    const bool findFile = (flags & expansion::findExisting) && !filePart.empty();
    std::string candidate;
    std::string firstUsable;
    bool found = false;
    // For a marked or rooted name, the loop runs once over the marker alone; a rooted name's
    // candidate is then just its folder part.
    const std::vector<std::string> once { marker };
    for (const std::string& entry : searching ? searchList(generalFiles) : once) {
        candidate = replaceMarker(entry + folderPart, searching);
        // When not searching, the single candidate is taken without any check. Entries that come
        // back empty, such as "$" with no project, are skipped.
        if (!searching || candidate.empty())
            continue;
        // The first folder that holds the file wins; meanwhile the first usable folder is kept as
        // a fallback. Example: expand(4, "pics/cat", findExisting) with the default list "%" tries
        // program folder + "pics/cat.LGF".
        if (findFile) {
            if (fileExists(candidate + filePart)) {
                found = true;
                break;
            }
            if (firstUsable.empty() && usableFolder(candidate))
                firstUsable = candidate;
        } else if (usableFolder(candidate)) {
            found = true;
            break;
        }
    }
    if (!found && !firstUsable.empty())
        candidate = firstUsable;
    return candidate + filePart;
}

std::string FileNames::reduce(std::string_view path, std::string folder) const
{
    if (!endsWithSeparator(folder))
        folder += '/';
    // Both sides go through asciiLowered before comparing, but the text returned keeps the path's
    // own case. Separators are not normalised, so "\" and "/" do not match.
    const std::string lowered = asciiLowered(path);
    const std::pair<const std::string&, std::string_view> pairs[] = {
        { folder, "" },
        { m_programFolder, "%" },
        { m_projectFolder, "$" },
    };
    // The given folder is tried first, then the program and project folders. With program folder
    // "/opt/v/", "/OPT/V/demo.vmp" becomes "%demo.vmp", and empty prefixes never match.
    for (const auto& [prefix, replacement] : pairs)
        if (!path.empty() && !prefix.empty() && lowered.starts_with(asciiLowered(prefix)))
            return std::string(replacement) + std::string(path.substr(prefix.size()));
    return std::string(path);
}

int32_t FileNames::kindOf(std::string_view word) const
{
    // The first kind with a key that the word is a synonym of wins, searching kinds from 1 up.
    for (int32_t kind = 1; kind < fileKindCount; ++kind)
        for (std::string_view key : kindRows[kind].names)
            if (!key.empty() && languageDictionary().isSynonymInSection("pathnames", key, word))
                return kind;
    return 0;
}

void FileNames::setSearchList(int32_t kind, const std::vector<std::string>& folders)
{
    if (folders.empty()) {
        searchLists()[kind] = defaultSearchList(kind);
        return;
    }
    std::vector<std::string> normalized;
    for (const std::string& folder : folders) {
        // An empty folder becomes "%" and the bare markers are kept; a lone "§" is not one of them
        // and becomes "§/".
        const bool bareMarker = folder == "%" || folder == "$";
        if (folder.empty())
            normalized.emplace_back(1, programMarker);
        else if (bareMarker || endsWithSeparator(folder))
            normalized.push_back(folder);
        else
            normalized.push_back(folder + (folder.find('\\') != std::string::npos ? '\\' : '/'));
    }
    // Going through searchLists() builds every default first, so a later lazy build cannot
    // overwrite this list.
    searchLists()[kind] = std::move(normalized);
}

} // namespace velmora
