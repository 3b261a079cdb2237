// QtDialogs: the dialogs of the dialog primitives as real modal dialogs of the window thread: a
// message box with the buttons and icon of its style, an input box with one line of text. The
// calling process waits for the answer with the interpreter lock released.
#pragma once

#include "core/Dialogs.h"

namespace velmora {

class QtDialogs final : public Idialogs {
public:
    int32_t messageBox(const std::string& text, const std::string& caption, int32_t style) override;
    std::optional<std::string> inputBox(
        const std::string& prompt, const std::string& caption, const std::string& text) override;
};

} // namespace velmora
