// The dialog primitives' real dialogs, answered as a person would: the button pressed, the text
// typed and the menu entry chosen come back to the Logo process, which waited for them with the
// lock released; the second input box shows what was typed into the first.
#include "controls/QtDialogs.h"
#include "core/EngineStartup.h"

#include "WindowSession.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora {
namespace {

    TEST(DialogTest, RealDialogsGiveTheButtonPressedAndTheTextTyped)
    {
        startEngine();
        QtDialogs dialogs;
        const auto installed = dialogsService().install(dialogs);
        // Answers each dialog as it comes up: No in a message box, a list typed into an input box.
        QStringList seen;
        QTimer answering;
        QObject::connect(&answering, &QTimer::timeout, [&seen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << box->windowTitle() + "|" + box->text();
                box->button(QMessageBox::No)->click();
            } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                seen << input->labelText() + "|" + input->textValue();
                input->setTextValue("a [b c]");
                input->accept();
            } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen << menu->actions().at(2)->text();
                menu->setActiveAction(menu->actions().at(2));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &enter);
            }
        });
        answering.start(10);
        WindowSession session({
            "print (dialogbox \"|Save it?| \"Velmora 36)",
            "show (readlistdialog \"|Your list|)",
            "show readlistdialog",
            "show popup [[One 1] [] [Two [2 3]]] [0 0]",
        });
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        EXPECT_EQ(session.printed(), "7\n[a [b c]]\n[a [b c]]\n[2 3]\n");
        EXPECT_EQ(
            seen, QStringList({ "Velmora|Save it?", "Your list|", "Your list|a [b c]", "Two" }));
    }

    // A script chooses a pop-up menu's entry by its caption, submenus' entries included; a caption
    // the menu does not have chooses nothing.
    TEST(DialogTest, AScriptChoosesPopupEntriesByCaption)
    {
        startEngine();
        ScriptedDialogs dialogs({ "Deep", "Three" });
        const auto installed = dialogsService().install(dialogs);
        WindowSession session({
            "show popup [[One 1] [More [] [[Deep deep]]]] [10 10]",
            "show popup [[One 1]] [0 0]",
        });
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        EXPECT_EQ(session.printed(), "deep\n[]\n");
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, "One|More|Deep");
    }

} // namespace
} // namespace velmora
