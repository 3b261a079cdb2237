// A selection floating over the page, handled by the user: its frame dragged and resized with the
// mouse, and ended or copied with keys given to the window as Qt events.
#include "core/EngineStartup.h"
#include "graphics/ImageClipboard.h"

#include "MouseEvents.h"
#include "WindowSession.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace velmora {
namespace {

    void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, keys);
        QCoreApplication::sendEvent(widget, &event);
    }

    void dragMouse(QWidget* widget, QPoint from, QPoint to)
    {
        sendMouse(widget, QEvent::MouseButtonPress, from);
        moveMouse(widget, to, Qt::LeftButton);
        sendMouse(widget, QEvent::MouseButtonRelease, to);
    }

    // A red box of 20 by 10 pixels at [100 50] on the page, selected; a click on the page away
    // from it runs `clicked`.
    std::vector<std::string> selectedBox(const std::string& clicked)
    {
        return {
            "setbglinecolour \"red",
            "bgfilledrectangle [100 50 20 10]",
            "ask \"page1 [setevent \"onClick [" + clicked + "]]",
            "createselection (list first tocartesian [100 50] last tocartesian [100 50] 20 10)",
        };
    }

    const QPoint awayFromTheBox(400, 400);
    // The middle of the frame's top-left handle, which lies seven pixels out from the picture.
    const QPoint topLeftHandle(92, 42);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);

    TEST(SelectionTest, EnterDropsThePictureWhereItWasDragged)
    {
        startEngine();
        WindowSession session(selectedBox(
            "print (list dotcolourat tocartesian [100 50] dotcolourat tocartesian [200 50] "
            "dotcolourat tocartesian [219 59])"));
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        QImage shot = session.page()->grab().toImage();
        EXPECT_EQ(shot.pixel(100, 50), red);
        EXPECT_EQ(shot.pixel(topLeftHandle), black);

        dragMouse(session.page(), QPoint(110, 55), QPoint(210, 55));
        pressKey(session.page(), Qt::Key_Return);
        click(session.page(), awayFromTheBox);
        EXPECT_TRUE(session.waitFor([&] { return session.printed() == "15 12 12\n"; }))
            << session.printed();
        shot = session.page()->grab().toImage();
        EXPECT_EQ(shot.pixel(200, 50), red);
        EXPECT_EQ(shot.pixel(topLeftHandle + QPoint(100, 0)), white);
    }

    TEST(SelectionTest, DeleteRemovesThePictureWithoutATrace)
    {
        startEngine();
        WindowSession session(selectedBox("print dotcolourat tocartesian [100 50]"));
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        pressKey(session.page(), Qt::Key_Delete);
        click(session.page(), awayFromTheBox);
        EXPECT_TRUE(session.waitFor([&] { return session.printed() == "15\n"; }))
            << session.printed();
        const QImage shot = session.page()->grab().toImage();
        EXPECT_EQ(shot.pixel(100, 50), white);
        EXPECT_EQ(shot.pixel(topLeftHandle), white);
    }

    // The bottom-right handle stretches the picture to 40 by 20; a press inside with Control
    // held stamps it there, so that it stays when the selection is then deleted. A key held with
    // other keys than those it goes with is not the selection's.
    TEST(SelectionTest, AHandleResizesThePictureAndControlStampsIt)
    {
        startEngine();
        WindowSession session(selectedBox(
            "print (list dotcolourat tocartesian [100 50] dotcolourat tocartesian [139 69] "
            "dotcolourat tocartesian [140 70])"));
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        dragMouse(session.page(), QPoint(126, 66), QPoint(146, 76));
        sendButton(session.page(), QEvent::MouseButtonPress, QPoint(110, 55), Qt::LeftButton,
            Qt::ControlModifier);
        sendButton(session.page(), QEvent::MouseButtonRelease, QPoint(110, 55), Qt::LeftButton,
            Qt::ControlModifier);
        pressKey(session.page(), Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(session.page()->grab().toImage().pixel(topLeftHandle), black);
        pressKey(session.page(), Qt::Key_Delete);
        click(session.page(), awayFromTheBox);
        EXPECT_TRUE(session.waitFor([&] { return session.printed() == "12 12 15\n"; }))
            << session.printed();
    }

    // Control+X puts the picture on the clipboard, where the program finds it again with every
    // pixel, and takes the selection away.
    TEST(SelectionTest, ControlXCutsThePictureToTheClipboard)
    {
        startEngine();
        installClipboardImages();
        WindowSession session(selectedBox("ask \"t1 [setshape \"clipboard print imagesize shape] "
                                          "print dotcolourat tocartesian [100 50]"));
        ASSERT_TRUE(session.waitFor([&] { return session.ready(); }));
        pressKey(session.page(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(session.page()->grab().toImage().pixel(topLeftHandle), white);
        click(session.page(), awayFromTheBox);
        EXPECT_TRUE(session.waitFor([&] { return session.printed() == "20 10\n15\n"; }))
            << session.printed();
    }

} // namespace
} // namespace velmora
