/*
 * Implements the four dialog primitives over the installed Idialogs. Each reads its inputs' print
 * forms through inputTexts, which checks their number, and keeps the caption, prompt and last
 * answer in the main object's dialog memory. messagebox always stores its caption, default or
 * given, which dialogbox reuses when given none; the two read dialogs share the prompt and answer.
 */
#include "core/DialogPrimitives.h"

#include "core/Dialogs.h"
#include "core/MainObj.h"
#include "interpreter/Registration.h"
#include "localization/InterfaceStrings.h"
#include "values/Reader.h"
#include "values/ValueFactory.h"

namespace velmora {

namespace {

    // A question box shows Yes and No buttons and a question icon unless told otherwise.
    constexpr int32_t defaultQuestionStyle = 36;

    // The print forms of the inputs, first to last.
    std::vector<std::string> inputTexts(
        tLogoStack& stack, int32_t count, int32_t fewest, int32_t most)
    {
        if (count < fewest)
            throw eLogoException(erNotEnoughInputs);
        if (count > most)
            throw eLogoException(erTooManyInputs);
        std::vector<std::string> texts;
        // The first input lies deepest: with three inputs lookAt(2) is the first and lookAt(0) the
        // last, so the loop counts down to give first-to-last order.
        for (int32_t index = count - 1; index >= 0; --index)
            texts.push_back(stack.lookAt(index)->printForm(false));
        return texts;
    }

    std::string defaultCaption() { return interfaceStrings().interfaceString("VelmoraCaption"); }

    tMainLogoObject::DialogMemory& memoryOf(tlogoobject* owner)
    {
        return static_cast<tMainLogoObject*>(owner)->dialogMemory();
    }

    tlogoobject* primMessageBox(tlogoobject* owner, tLogoStack& stack, int32_t count, CallForm)
    {
        const std::vector<std::string> texts = inputTexts(stack, count, 1, 3);
        const std::string caption = texts.size() > 1 ? texts[1] : defaultCaption();
        memoryOf(owner).boxCaption = caption;
        // A message box is shown with style 0, OK alone, and its answer is dropped.
        dialogsService().get().messageBox(texts[0], caption, 0);
        return nullptr;
    }

    // The answer code of the button pressed.
    tlogoobject* primDialogBox(tlogoobject* owner, tLogoStack& stack, int32_t count, CallForm)
    {
        const std::vector<std::string> texts = inputTexts(stack, count, 1, 3);
        tMainLogoObject::DialogMemory& memory = memoryOf(owner);
        if (texts.size() > 1)
            memory.boxCaption = texts[1];
        // The style is the third input read as an integer; with 36 the box has Yes and No, since
        // its low four bits are 4.
        const int32_t style = count > 2 ? stack.lookAt(0)->asInteger() : defaultQuestionStyle;
        return makeInteger(dialogsService().get().messageBox(texts[0], memory.boxCaption, style));
    }

    // The text typed, which the next input box shows; a cancelled box gives the empty text and
    // leaves the one remembered.
    std::string readDialogText(tlogoobject* owner, tLogoStack& stack, int32_t count)
    {
        const std::vector<std::string> texts = inputTexts(stack, count, 0, 4);
        tMainLogoObject::DialogMemory& memory = memoryOf(owner);
        if (!texts.empty())
            memory.prompt = texts[0];
        // The caption is not remembered, unlike the prompt; the text shown is the fourth input,
        // else the last answer typed.
        const std::string caption = texts.size() > 1 ? texts[1] : defaultCaption();
        const std::string shown = texts.size() > 3 ? texts[3] : memory.answer;
        const std::optional<std::string> typed
            = dialogsService().get().inputBox(memory.prompt, caption, shown);
        if (!typed)
            return {};
        memory.answer = *typed;
        return *typed;
    }

    tlogoobject* primReadWordDialog(tlogoobject* owner, tLogoStack& stack, int32_t count, CallForm)
    {
        return makeWord(readDialogText(owner, stack, count));
    }

    tlogoobject* primReadListDialog(tlogoobject* owner, tLogoStack& stack, int32_t count, CallForm)
    {
        // The typed text is read as Logo list text, so typing a b gives the list [a b].
        return readList(readDialogText(owner, stack, count));
    }

} // namespace

void registerDialogPrimitives(tLogoTab& table, tlogoobject* owner)
{
    static constexpr PrimitiveRow rows[] = {
        variable("messagebox", etFun, 1, primMessageBox),
        variable("dialogbox", etFun, 1, primDialogBox),
        variable("readworddialog", etFun, 0, primReadWordDialog),
        variable("readlistdialog", etFun, 0, primReadListDialog),
    };
    registerPrimitives(table, owner, rows);
}

} // namespace velmora
