/*
 * This application-wide filter takes the interpreter lock only for key presses while a selection
 * exists. A key the selection uses returns true, which stops it there.
 */
#include "controls/SelectionKeys.h"

#include "controls/Selection.h"
#include "processes/InterpreterLock.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velmora {

SelectionKeys::SelectionKeys(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool SelectionKeys::eventFilter(QObject* watched, QEvent* event)
{
    // exists is read without the lock; other events and keys with no selection take the default
    // path.
    if (event->type() != QEvent::KeyPress || !Selection::instance().exists())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    HeldLock interpreter;
    return Selection::instance().key(key->key(), key->modifiers());
}

} // namespace velmora
