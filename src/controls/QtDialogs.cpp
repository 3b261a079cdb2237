/*
 * Message and input boxes run modally on the window thread through MainThreadCaller, and their
 * results come back through locals that the lambdas capture by reference. A message box gets one
 * Qt standard button for each answer code that messageBoxButtons gives for the style, plus the
 * icon from the style's bits. The clicked button is mapped back to its code.
 */
#include "controls/QtDialogs.h"

#include "graphics/WidgetText.h"
#include "processes/MainThreadCall.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace velmora {

namespace {

    QMessageBox::StandardButton buttonOf(int32_t code)
    {
        static const std::map<int32_t, QMessageBox::StandardButton> buttons = {
            { answer::ok, QMessageBox::Ok },
            { answer::cancel, QMessageBox::Cancel },
            { answer::abort, QMessageBox::Abort },
            { answer::retry, QMessageBox::Retry },
            { answer::ignore, QMessageBox::Ignore },
            { answer::yes, QMessageBox::Yes },
            { answer::no, QMessageBox::No },
        };
        // at throws std::out_of_range for a code that is not in the table.
        return buttons.at(code);
    }

    // The icon bits of a style: a stop sign, a question mark, an exclamation mark, an "i".
    QMessageBox::Icon iconOf(int32_t style)
    {
        // Only bits 4 to 7 count here; style 0x24 gives 0x20, a question mark.
        switch (style & 0xf0) {
        case 0x10:
            return QMessageBox::Critical;
        case 0x20:
            return QMessageBox::Question;
        case 0x30:
            return QMessageBox::Warning;
        case 0x40:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }

    // In the window thread.
    int32_t askMessageBox(const QString& text, const QString& caption, int32_t style)
    {
        QMessageBox box(
            iconOf(style), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
        // Codes are keyed by the pointer that addButton returns, which is what clickedButton
        // reports.
        std::map<QAbstractButton*, int32_t> codes;
        for (int32_t code : messageBoxButtons(style))
            codes[box.addButton(buttonOf(code))] = code;
        box.exec();
        const auto chosen = codes.find(box.clickedButton());
        // When no listed button was clicked, the style's cancel answer is returned.
        return chosen == codes.end() ? cancelAnswer(style) : chosen->second;
    }

} // namespace

int32_t QtDialogs::messageBox(const std::string& text, const std::string& caption, int32_t style)
{
    const QString shownText = widgetText(text);
    const QString shownCaption = widgetText(caption);
    int32_t chosen = cancelAnswer(style);
    MainThreadCaller::current().call(
        [&] { chosen = askMessageBox(shownText, shownCaption, style); });
    return chosen;
}

std::optional<std::string> QtDialogs::inputBox(
    const std::string& prompt, const std::string& caption, const std::string& text)
{
    const QString shownPrompt = widgetText(prompt);
    const QString shownCaption = widgetText(caption);
    // This starts as the initial text and is replaced by what was typed.
    QString typed = widgetText(text);
    bool accepted = false;
    MainThreadCaller::current().call([&] {
        typed = QInputDialog::getText(QApplication::activeWindow(), shownCaption, shownPrompt,
            QLineEdit::Normal, typed, &accepted);
    });
    // Cancelling gives nullopt, which is distinct from an accepted empty line.
    if (!accepted)
        return std::nullopt;
    return engineText(typed);
}

} // namespace velmora
