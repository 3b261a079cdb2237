/*
 * Implements the in-memory clipboard, each access under its own mutex, and the process-wide
 * objects behind clipboard(): a MemoryClipboard never destroyed and a service that starts with it
 * as the installed clipboard.
 */
#include "core/Clipboard.h"

#include "localization/LanguageDictionary.h"
#include "localization/NameComparison.h"
#include "values/LogoObject.h"

namespace velmora {

std::optional<std::string> MemoryClipboard::text()
{
    std::lock_guard lock(m_mutex);
    return m_text;
}

void MemoryClipboard::setText(std::string text)
{
    std::lock_guard lock(m_mutex);
    m_text = std::move(text);
}

void MemoryClipboard::clear()
{
    std::lock_guard lock(m_mutex);
    m_text.reset();
}

MemoryClipboard& memoryClipboard()
{
    // Never destroyed, as every service's default.
    static auto* clipboard = new MemoryClipboard;
    return *clipboard;
}

PlatformService<Iclipboard>& clipboardService()
{
    static auto* service = new PlatformService<Iclipboard>(memoryClipboard());
    return *service;
}

Iclipboard& clipboard() { return clipboardService().get(); }

// Only a word can name the clipboard; a list never does.
bool namesClipboard(tlogoobject* name) { return name->isWord() && namesClipboard(name->text()); }

bool namesClipboard(std::string_view name)
{
    // A name matches either by the current name comparison with clipboard, or as a synonym of
    // clipboard in the dictionary's other section.
    return currentNameComparison().equal(name, "clipboard")
        || languageDictionary().isSynonymInSection("other", "clipboard", name);
}

} // namespace velmora
