// Mouse input given to a window as Qt events, as the user's hand would give it.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace velmora {

// A press or a release of a button, with keys held.
inline void sendButton(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
    Qt::KeyboardModifiers keys)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), keys);
    QCoreApplication::sendEvent(widget, &event);
}

// A press or a release of the left button.
inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    sendButton(widget, type, at, Qt::LeftButton, Qt::NoModifier);
}

inline void moveMouse(QWidget* widget, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent move(
        QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

inline void click(QWidget* widget, QPoint at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

} // namespace velmora
