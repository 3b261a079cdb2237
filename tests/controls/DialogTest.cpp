// The dialog primitives' real dialogs, answered as a person would: the button pressed and the text
// typed come back to the Logo process, which waited for them with the lock released; the second
// input box shows what was typed into the first.
#include "controls/QtDialogs.h"
#include "core/EngineStartup.h"

#include "WindowSession.h"

#include <QApplication>
#include <QInputDialog>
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
            }
        });
        answering.start(10);
        WindowSession session({
            "print (dialogbox \"|Save it?| \"Velmora 36)",
            "show (readlistdialog \"|Your list|)",
            "show readlistdialog",
        });
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        EXPECT_EQ(session.printed(), "7\n[a [b c]]\n[a [b c]]\n");
        EXPECT_EQ(seen, QStringList({ "Velmora|Save it?", "Your list|", "Your list|a [b c]" }));
    }

} // namespace
} // namespace velmora
