/*
 * The selection is a single instance. start builds a SizingFrame over a surface and keeps the
 * surface alive, and drop stamps the picture before discarding it. Mouse presses, drags and
 * releases go to the frame, and key maps keys to drop, discard and copy. m_exists follows whether
 * a frame is held, for reads without the lock.
 */
#include "controls/Selection.h"

#include "graphics/ImageClipboard.h"
#include "graphics/ImageInfo.h"
#include "graphics/SurfacePictures.h"

namespace velmora {

Selection& Selection::instance()
{
    static Selection selection;
    return selection;
}

void Selection::start(std::shared_ptr<Surface> surface, PictureRef picture, QRect place)
{
    // An earlier selection is stamped into its own surface before this one replaces it.
    drop();
    m_frame = std::make_unique<SizingFrame>(*surface, std::move(picture), place);
    m_surface = std::move(surface);
    m_exists = true;
}

void Selection::stamp() { drawPicture(*m_surface, *m_frame->picture(), m_frame->place()); }

void Selection::drop()
{
    if (!m_frame)
        return;
    stamp();
    discard();
}

void Selection::discard()
{
    // This is cleared first, so a reader without the lock stops seeing a selection before the
    // frame goes.
    m_exists = false;
    m_frame.reset();
    m_surface.reset();
}

bool Selection::press(const Surface& surface, QPoint at, bool control)
{
    // Only a press on the selection's own surface and on its frame is taken.
    if (!m_frame || m_surface.get() != &surface || !m_frame->press(at))
        return false;
    // With Control, the frame lets go at once and the picture is stamped where it is, but the
    // selection stays.
    if (control) {
        m_frame->release();
        stamp();
    }
    return true;
}

bool Selection::drag(QPoint at)
{
    if (!m_frame || !m_frame->dragging())
        return false;
    m_frame->drag(at);
    return true;
}

bool Selection::release()
{
    if (!m_frame || !m_frame->dragging())
        return false;
    m_frame->release();
    return true;
}

bool Selection::copy()
{
    // This assumes a frame; key calls it only after its own check.
    ImageContent image { { makeFrame({ m_frame->picture() }) },
        ImageInfo { .style = FrameStyle::Frame } };
    return putImageOnClipboard(image);
}

bool Selection::key(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_frame)
        return false;
    // Other modifiers are masked off. Shift+Alt+Delete keeps two bits, matches no case and is not
    // used.
    const Qt::KeyboardModifiers held
        = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool plain = held == Qt::NoModifier;
    const bool control = held == Qt::ControlModifier;
    const bool shift = held == Qt::ShiftModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        drop();
        return true;
    }
    if (plain && key == Qt::Key_Delete) {
        discard();
        return true;
    }
    if (control && (key == Qt::Key_Insert || key == Qt::Key_C)) {
        copy();
        return true;
    }
    if ((shift && key == Qt::Key_Delete) || (control && key == Qt::Key_X)) {
        if (copy())
            discard();
        return true;
    }
    return false;
}

} // namespace velmora
