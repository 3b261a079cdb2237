// FileNames: how the file names Logo code gives become full paths, and back.
//
// Nine kinds of file (0 general, 1 project, 2 demo, 3 help, 4 image, 5 media, 6 text, 7 web, 8
// button pictures) each have a default extension, names in the language (dictionary section
// "pathnames") and a search list of folders. A folder of a list ends with a separator or is one of
// the bare markers "%" (the program folder) and "$" (the project folder); "§" (byte 167) stands
// for the user's application-data folder. Names are expanded against the search list of the
// general kind, whichever kind they are of: the kind chooses only the extension.
//
// Both "\" and "/" separate folders, so that names written for either kind of system work; folders
// the program builds end with "/". A name that starts at the root of the file system, with a drive
// letter or a network share is taken as it is, without searching.
//
// Under the interpreter lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace expansion {
    // Searching stops at a file that exists (or, for an empty file part, at a folder that does).
    constexpr uint32_t findExisting = 1;
    constexpr uint32_t noDefaultExtension = 2;
}

constexpr int32_t fileKindCount = 9;
constexpr int32_t generalFiles = 0;
constexpr int32_t projectFiles = 1;

class FileNames {
public:
    static FileNames& instance();

    // Until the program folder is known, expanding is an error. The default search lists are
    // built from the folder names of the interface strings on first use, so that they are in the
    // project's language.
    void start(std::string programFolder);
    // Ends with a separator, or is empty when no project has been loaded.
    void setProjectFolder(std::string folder);
    // The user's application-data folder, which the window programs take from the platform;
    // until then the one the XDG base directories give.
    void setApplicationDataFolder(std::string folder);
    const std::string& programFolder() const { return m_programFolder; }
    const std::string& projectFolder() const { return m_projectFolder; }

    std::string expand(int32_t kind, std::string_view name, uint32_t flags) const;
    // The path with the folder, the program folder or the project folder at its front taken off,
    // the last two leaving their markers; unchanged when it starts with none of them.
    std::string reduce(std::string_view path, std::string folder) const;

    // The kind a word names in the language (1 to 8); 0 when it names none.
    int32_t kindOf(std::string_view word) const;
    // An empty list brings back the kind's default list; otherwise each folder is normalized.
    void setSearchList(int32_t kind, const std::vector<std::string>& folders);
    const std::vector<std::string>& searchList(int32_t kind) const;

private:
    std::vector<std::string> defaultSearchList(int32_t kind) const;
    // The lists, built the first time they are needed.
    std::array<std::vector<std::string>, fileKindCount>& searchLists() const;
    // A leading marker of the candidate replaced by its folder, while searching or not.
    std::string replaceMarker(const std::string& candidate, bool searching) const;

    bool m_started = false;
    std::string m_programFolder;
    std::string m_projectFolder;
    std::string m_applicationDataFolder;
    mutable std::array<std::vector<std::string>, fileKindCount> m_searchLists;
    mutable bool m_listsBuilt = false;
};

} // namespace velmora
