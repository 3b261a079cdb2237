#include "core/PathPrimitives.h"

#include "core/Clipboard.h"
#include "core/FileNames.h"
#include "interpreter/Registration.h"
#include "values/LogoList.h"
#include "values/ValueFactory.h"

namespace velmora {

namespace {

    constexpr uint32_t existingNoExtension
        = expansion::findExisting | expansion::noDefaultExtension;

    tlogoobject* expanded(int32_t kind, std::string_view name, uint32_t flags)
    {
        return makeWord(FileNames::instance().expand(kind, name, flags));
    }

    // The kind a word names; error 3 naming `input` when it names none.
    int32_t kindInput(tlogoobject* word, tlogoobject* input)
    {
        const int32_t kind = word->isWord() ? FileNames::instance().kindOf(word->text()) : 0;
        if (kind == 0)
            throw eLogoException(erDoesNotLike, input);
        return kind;
    }

    tlogoobject* primExpandFileName(tlogoobject*, tlogoobject* name)
    {
        return expanded(generalFiles, name->text(), existingNoExtension);
    }

    // Without a name, the project folder (or the program folder when no project was loaded).
    tlogoobject* primLoadPath(tlogoobject*, tLogoStack& stack, int32_t count, CallForm)
    {
        if (count > 1)
            throw eLogoException(erTooManyInputs);
        const std::string name = count == 1 ? stack.lookAt(0)->text() : "$";
        return expanded(projectFiles, name, existingNoExtension);
    }

    // A kind's first usable folder for a word, its search list as stored for a list of the word.
    tlogoobject* primPath(tlogoobject*, tLogoStack& stack, int32_t count, CallForm)
    {
        if (count > 1)
            throw eLogoException(erTooManyInputs);
        if (count == 0)
            return expanded(projectFiles, "", existingNoExtension);
        tlogoobject* input = stack.lookAt(0);
        if (input->isWord())
            return expanded(kindInput(input, input), "", existingNoExtension);
        auto* list = static_cast<tLogoList*>(input);
        if (!input->isList() || list->count() != 1)
            throw eLogoException(erDoesNotLike, input);
        ListBuilder folders;
        for (const std::string& folder :
            FileNames::instance().searchList(kindInput(list->first(), input)))
            folders.append(makeWord(folder));
        return folders.finish();
    }

    // The last input is the list; a first names the kind, which is the project files' otherwise.
    tlogoobject* primSetPath(tlogoobject*, tLogoStack& stack, int32_t count, CallForm)
    {
        if (count == 0)
            throw eLogoException(erNotEnoughInputs);
        if (count > 2)
            throw eLogoException(erTooManyInputs);
        const int32_t kind
            = count == 2 ? kindInput(stack.lookAt(1), stack.lookAt(1)) : projectFiles;
        tlogoobject* given = stack.lookAt(0);
        std::vector<std::string> folders;
        if (!given->isList())
            folders.push_back(given->printForm(false));
        else
            for (tlogoobject* folder : elements(static_cast<tLogoList*>(given)))
                folders.push_back(folder->printForm(false));
        FileNames::instance().setSearchList(kind, folders);
        return nullptr;
    }

    tlogoobject* primReducePath(tlogoobject*, tlogoobject* path, tlogoobject* folder)
    {
        if (!path->isWord())
            return makeEmptyList();
        return makeWord(FileNames::instance().reduce(path->text(), folder->printForm(false)));
    }

    // The player lists no files or folders.
    tlogoobject* primFileList(tlogoobject*, tLogoStack&, int32_t, CallForm)
    {
        return makeEmptyList();
    }
    tlogoobject* primFolderList(tlogoobject*, tlogoobject*) { return makeEmptyList(); }

    // A table goes nowhere: to the clipboard nothing is written, to a file error 51.
    tlogoobject* primSaveTable(tlogoobject*, tlogoobject* name)
    {
        if (!namesClipboard(name))
            throw eLogoException(erNoSave, name);
        return nullptr;
    }

} // namespace

void registerPathPrimitives(tLogoTab& table, tlogoobject* owner)
{
    static constexpr PrimitiveRow rows[] = {
        fixed<1>("expandfilename", etFun, primExpandFileName),
        variable("loadpath", etFun, 1, primLoadPath),
        variable("path", etFun, 0, primPath),
        variable("setpath", etFun, 1, primSetPath),
        fixed<2>("reducepath", etFun, primReducePath),
        variable("filelist", etFun, 1, primFileList),
        fixed<1>("folderlist", etFun, primFolderList),
        fixed<1>("savetable", etFun, primSaveTable),
    };
    registerPrimitives(table, owner, rows);
}

} // namespace velmora
