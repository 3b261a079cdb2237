/*
 * Holds the button layouts of message box styles and the scripted dialogs that answer from a
 * queue. messageBox and inputBox each record what they showed in m_shown and take the next answer
 * from the queue; a message box whose answer cannot be read, or that finds none left, falls back
 * to its style's cancel answer. dialogsService makes the scripted dialogs on first call from the
 * environment and installs them as the default.
 */
#include "core/Dialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

    struct ButtonName {
        const char* name;
        int32_t code;
    };
    constexpr ButtonName buttonNames[] = {
        { "ok", answer::ok },
        { "cancel", answer::cancel },
        { "abort", answer::abort },
        { "retry", answer::retry },
        { "ignore", answer::ignore },
        { "yes", answer::yes },
        { "no", answer::no },
    };

    // A button name must match exactly in lower case; otherwise the whole text must be a decimal
    // integer, so 6 gives 6 while 6x gives none.
    std::optional<int32_t> answerCode(std::string_view text)
    {
        for (const ButtonName& button : buttonNames)
            if (text == button.name)
                return button.code;
        int32_t code = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
        if (error == std::errc() && end == text.data() + text.size())
            return code;
        return std::nullopt;
    }

    constexpr char cancelled = '\x18';

} // namespace

std::vector<int32_t> messageBoxButtons(int32_t style)
{
    // Only the low four bits pick the buttons: 36 gives 4, Yes and No; any value from 6 to 15
    // falls back to OK alone.
    switch (style & 0xf) {
    case 1:
        return { answer::ok, answer::cancel };
    case 2:
        return { answer::abort, answer::retry, answer::ignore };
    case 3:
        return { answer::yes, answer::no, answer::cancel };
    case 4:
        return { answer::yes, answer::no };
    case 5:
        return { answer::retry, answer::cancel };
    default:
        return { answer::ok };
    }
}

int32_t cancelAnswer(int32_t style)
{
    const std::vector<int32_t> buttons = messageBoxButtons(style);
    // Example: style 4 has no Cancel, so the answer is No, 7; style 0 gives OK, 1.
    return std::find(buttons.begin(), buttons.end(), answer::cancel) != buttons.end()
        ? answer::cancel
        : buttons.back();
}

ScriptedDialogs::ScriptedDialogs(std::vector<std::string> answers)
    : m_answers(answers.begin(), answers.end())
{
}

std::optional<std::string> ScriptedDialogs::nextAnswer(const char* dialog)
{
    if (m_answers.empty()) {
        std::fprintf(stderr, "velmora: no answer given for %s: cancelled\n", dialog);
        return std::nullopt;
    }
    std::string next = std::move(m_answers.front());
    m_answers.pop_front();
    return next;
}

int32_t ScriptedDialogs::messageBox(
    const std::string& text, const std::string& caption, int32_t style)
{
    m_shown.push_back({ text, caption, std::to_string(style) });
    const std::optional<std::string> given = nextAnswer("a message box");
    const std::optional<int32_t> code = given ? answerCode(*given) : std::nullopt;
    return code.value_or(cancelAnswer(style));
}

std::optional<std::string> ScriptedDialogs::inputBox(
    const std::string& prompt, const std::string& caption, const std::string& text)
{
    m_shown.push_back({ prompt, caption, text });
    std::optional<std::string> given = nextAnswer("an input box");
    // Only an answer that is exactly that one character cancels; any other text is returned as
    // given.
    if (given && given->size() == 1 && given->front() == cancelled)
        return std::nullopt;
    return given;
}

std::vector<std::string> dialogAnswersOfEnvironment()
{
    std::vector<std::string> answers;
    const char* given = std::getenv("VELMORA_DIALOG_ANSWERS");
    if (!given)
        return answers;
    std::string_view rest(given);
    while (true) {
        // Each ; ends an answer, so x;;y gives three answers with an empty middle one, and a text
        // without ; gives one.
        const size_t split = rest.find(';');
        answers.emplace_back(rest.substr(0, split));
        if (split == std::string_view::npos)
            break;
        rest.remove_prefix(split + 1);
    }
    return answers;
}

PlatformService<Idialogs>& dialogsService()
{
    static auto* scripted = new ScriptedDialogs(dialogAnswersOfEnvironment());
    static auto* service = new PlatformService<Idialogs>(*scripted);
    return *service;
}

} // namespace velmora
