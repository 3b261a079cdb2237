// Idialogs: the modal dialogs the dialog primitives show: a message box with its buttons and an
// input box for one line of text. Texts are in the language's code page.
//
// The engine's default answers from a script, so that no dialog ever waits for a person where
// there is none: the answers given in the environment variable VELMORA_DIALOG_ANSWERS (separated
// by ";"), in order, and once they run out a dialog's cancel answer, said on standard error. The
// window programs install real dialogs where there is a display and no script.
//
// Called by Logo processes under the interpreter lock; a real dialog runs in the window thread
// while the process waits with the lock released. Swapped only while no Logo process runs.
#pragma once

#include "processes/PlatformService.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The platform's answer codes of message box buttons.
namespace answer {
    constexpr int32_t ok = 1;
    constexpr int32_t cancel = 2;
    constexpr int32_t abort = 3;
    constexpr int32_t retry = 4;
    constexpr int32_t ignore = 5;
    constexpr int32_t yes = 6;
    constexpr int32_t no = 7;
}

// The buttons of a message box style (its lowest four bits): OK 0, OK and Cancel 1, Abort, Retry
// and Ignore 2, Yes, No and Cancel 3, Yes and No 4, Retry and Cancel 5; the answer codes, in order.
std::vector<int32_t> messageBoxButtons(int32_t style);
// The answer of a box closed without a choice: Cancel where there is one, else the last button.
int32_t cancelAnswer(int32_t style);

class Idialogs {
public:
    virtual ~Idialogs() = default;
    // The answer code of the button chosen.
    virtual int32_t messageBox(const std::string& text, const std::string& caption, int32_t style)
        = 0;
    // The edited text; none when the box was cancelled.
    virtual std::optional<std::string> inputBox(
        const std::string& prompt, const std::string& caption, const std::string& text)
        = 0;
};

// Answers given in order. A message box takes an answer code or a button's name ("ok",
// "cancel", "abort", "retry", "ignore", "yes", "no"); an input box takes the text, or "\x18"
// (CAN) to be cancelled. Every dialog asked for is kept, for tests.
class ScriptedDialogs : public Idialogs {
public:
    explicit ScriptedDialogs(std::vector<std::string> answers = {});

    int32_t messageBox(const std::string& text, const std::string& caption, int32_t style) override;
    std::optional<std::string> inputBox(
        const std::string& prompt, const std::string& caption, const std::string& text) override;

    // What each dialog showed: its text or prompt, caption and style or default text.
    struct Shown {
        std::string text;
        std::string caption;
        std::string detail;
    };
    const std::vector<Shown>& shown() const { return m_shown; }

private:
    std::optional<std::string> nextAnswer(const char* dialog);

    std::deque<std::string> m_answers;
    std::vector<Shown> m_shown;
};

// The answers of VELMORA_DIALOG_ANSWERS, split at ";"; none when it is not set.
std::vector<std::string> dialogAnswersOfEnvironment();

PlatformService<Idialogs>& dialogsService();

} // namespace velmora
