/*
 * Sets up the root object: it owns a global variable table, starts the unnamed timer at
 * construction, and registers the global primitive families into its own procedure table. Print
 * output goes either into an open clipboard buffer or to the current process's commander.
 * redirectToClipboard and closeRedirection manage that buffer: a closed buffer's text goes onto
 * the clipboard.
 */
#include "core/MainObj.h"

#include "core/ApplyPrimitives.h"
#include "core/AskPrimitives.h"
#include "core/CatchPrimitives.h"
#include "core/Clipboard.h"
#include "core/ColourPrimitives.h"
#include "core/ControlPrimitives.h"
#include "core/ElapsedTime.h"
#include "core/EntryPrimitives.h"
#include "core/KeyPrimitives.h"
#include "core/ListPrimitives.h"
#include "core/NamePrimitives.h"
#include "core/OptionPrimitives.h"
#include "core/DialogPrimitives.h"
#include "core/PathPrimitives.h"
#include "core/PrintPrimitives.h"
#include "core/ProcessPrimitives.h"
#include "core/PropertyListPrimitives.h"
#include "core/RegisteredNames.h"
#include "core/TextFilePrimitives.h"
#include "core/TimerPrimitives.h"
#include "core/VariablePrimitives.h"
#include "core/WordPrimitives.h"
#include "core/WorkspacePrimitives.h"
#include "interpreter/Commander.h"
#include "interpreter/InterpreterState.h"
#include "localization/LanguageWords.h"
#include "objects/BehaviourPrimitives.h"
#include "objects/CreationParameters.h"
#include "objects/EventPrimitives.h"
#include "objects/ListingPrimitives.h"
#include "objects/ObjectInquiryPrimitives.h"
#include "objects/ObjectProperties.h"
#include "objects/OwnVariablePrimitives.h"

namespace velmora {

tMainLogoObject::tMainLogoObject()
    : tcontainerobject({}, mainClassName(), std::make_unique<tLogoGlobalVarTab>())
    , m_timers { { std::string(), nowMilliseconds() } }
{
    registerPrimitives();
}

// Only the object's own table is searched, and the position pointer is left untouched.
tProcDesc* tMainLogoObject::tryProc(NameCode name, int32_t*) { return ownTable->findProc(name); }

void tMainLogoObject::registerPrimitives()
{
    registerWordAndArithmeticPrimitives(procTable(), this);
    registerControlPrimitives(procTable(), this);
    registerCatchPrimitives(procTable(), this);
    registerApplyPrimitives(procTable(), this);
    registerTimerPrimitives(procTable(), this);
    registerAskPrimitives(procTable(), this);
    registerProcessPrimitives(procTable(), this);
    registerPrintPrimitives(procTable(), this);
    registerVariablePrimitives(procTable(), this);
    registerNamePrimitives(procTable(), this);
    registerEntryPrimitives(procTable(), this);
    registerPropertyListPrimitives(procTable(), this);
    registerListPrimitives(procTable(), this);
    registerOptionPrimitives(procTable(), this);
    registerTextFilePrimitives(procTable(), this);
    registerPathPrimitives(procTable(), this);
    registerDialogPrimitives(procTable(), this);
    registerKeyPrimitives(procTable(), this);
    registerWorkspacePrimitives(procTable(), this);
    registerColourPrimitives(procTable(), this);
    registerBehaviourPrimitives(procTable(), this);
    registerOwnVariablePrimitives(procTable(), this);
    registerEventPrimitives(procTable(), this);
    registerListingPrimitives(procTable(), this);
    registerObjectInquiryPrimitives(procTable(), this);
    registerCreationParameterPrimitives(procTable(), this);
    // Object properties are registered on the object itself rather than on its procedure table.
    registerObjectProperties(*this);
    // Registered last with gap-filling precedence, so the names it adds never replace a primitive
    // that an earlier call registered.
    registerRemainingNames(procTable(), this);
}

void tMainLogoObject::writeOutput(std::string_view text)
{
    // While a buffer is open, all output collects there and none reaches the commander.
    if (m_clipboardBuffer) {
        m_clipboardBuffer->append(text);
        return;
    }
    // With no commander on the current process, the text is dropped.
    if (Icommander* commander = InterpreterState::current()->commander)
        commander->printText(text);
}

void tMainLogoObject::redirectToClipboard()
{
    // Closing first puts any previous buffer's text onto the clipboard before a fresh, empty
    // buffer begins.
    closeRedirection();
    m_clipboardBuffer.emplace();
}

void tMainLogoObject::closeRedirection()
{
    // The exchange empties the optional before setText, so the redirection is closed; with no
    // buffer open, nothing happens.
    if (m_clipboardBuffer)
        clipboard().setText(*std::exchange(m_clipboardBuffer, std::nullopt));
}

} // namespace velmora
