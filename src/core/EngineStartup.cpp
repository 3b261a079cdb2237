/*
 * Starts the engine for a language: it loads the language's dictionary, then rebuilds in a fixed
 * order the name comparison, name codes, translation tables, value-class operations, options,
 * system codes and file names. It returns false, with nothing else reset, when the language does
 * not load.
 */
#include "core/EngineStartup.h"

#include "core/FileNames.h"
#include "core/ListOperations.h"
#include "core/Options.h"
#include "core/WordOperations.h"
#include "interpreter/ClassTables.h"
#include "interpreter/SystemCodes.h"
#include "localization/DictionarySources.h"
#include "localization/LanguageDictionary.h"
#include "localization/NameCodes.h"
#include "localization/NameComparison.h"
#include "localization/TranslationTables.h"

namespace velmora {

bool startEngine(std::string_view language)
{
    LanguageDictionary& dictionary = languageDictionary();
    if (!dictionary.loadLanguage(language))
        return false;
    // Any non-empty value of the "ansi" entry turns ansi comparison on, whatever its text.
    const bool ansi = !dictionary.getString("system", "ansi", MissingEntry::Ignore).empty();
    setCurrentNameComparison(NameComparison::ofLanguage(language, ansi));
    NameCodes::instance().clear();
    buildTranslationTables();
    // The tables are cleared before the registrations below, so a second start begins from empty
    // tables.
    ClassTables::instance().clear();
    // The operations of text words, integers, reals and booleans.
    registerWordAndNumberOperations(ClassTables::instance());
    registerListOperations(ClassTables::instance());
    resetOptions(OptionsReset::EngineStart);
    SystemCodes::intern();
    // Starting the file names also forgets any project folder and any search lists set earlier.
    FileNames::instance().start(programFolder().string());
    return true;
}

} // namespace velmora
