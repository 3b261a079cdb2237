// SelectionKeys: while the program has a selection, every key pressed in any of its windows goes
// to the selection first, and a key it uses goes no further.
#pragma once

#include <QObject>

namespace velmora {

class SelectionKeys : public QObject {
public:
    // Watches the whole application's keys until it is gone; the main window makes one.
    explicit SelectionKeys(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
