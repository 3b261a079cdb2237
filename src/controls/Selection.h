// Selection: the one piece of picture in the program floating over a surface in a sizing frame,
// until it is dropped into the background or discarded. While it exists the main window passes
// each key to it first (SelectionKeys), and its surface's window hands it the presses on its
// frame.
//
// Everything here runs under the interpreter lock: the primitives in Logo processes, the keys and
// the mouse in the window thread.
#pragma once

#include "graphics/LogoPicture.h"
#include "graphics/SizingFrame.h"
#include "graphics/Surface.h"

#include <Qt>

#include <atomic>
#include <memory>

namespace velmora {

class Selection {
public:
    static Selection& instance();

    // The picture in a frame at `place` (pixels) over the surface; a selection there was is
    // dropped first.
    void start(std::shared_ptr<Surface> surface, PictureRef picture, QRect place);
    // Stamps the picture into the background at the frame's place and size, and ends the
    // selection. Nothing happens without one.
    void drop();
    // Ends the selection, leaving the background as it is.
    void discard();

    // Whether there is a selection; read without the lock, so that the window thread takes the
    // lock only for the keys of a selection.
    bool exists() const { return m_exists; }

    // A press on the window of `surface`: whether it was on the frame, which then takes the
    // mouse until the button is let go. With Control held it stamps the picture where it is.
    bool press(const Surface& surface, QPoint at, bool control);
    // Whether the frame follows the mouse; it does so until `release`.
    bool drag(QPoint at);
    bool release();

    // A key pressed while the selection exists: whether the selection used it. Enter or Escape
    // drop it, Delete discards it, Control+Insert and Control+C copy its picture to the
    // clipboard, Shift+Delete and Control+X copy it and then discard it. A key held with any
    // other of Shift, Control and Alt is not used.
    bool key(int key, Qt::KeyboardModifiers modifiers);

private:
    Selection() = default;
    void stamp();
    bool copy();

    std::shared_ptr<Surface> m_surface;
    std::unique_ptr<SizingFrame> m_frame;
    std::atomic<bool> m_exists { false };
};

} // namespace velmora
