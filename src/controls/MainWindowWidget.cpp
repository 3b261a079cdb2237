/*
 * The main window's Qt widget shows one page widget at a time, keeps a menu bar that each setMenu
 * rebuilds, and repositions both in placeChildren after every page switch, menu change and resize.
 */
#include "controls/MainWindowWidget.h"

#include "controls/SelectionKeys.h"

#include <QMenuBar>

#include <algorithm>

namespace velmora {

MainWindowWidget::MainWindowWidget()
{
    setAutoFillBackground(true);
    // The key filter is parented to the window, so it lasts as long as the window does.
    new SelectionKeys(this);
}

void MainWindowWidget::showPage(QWidget* page)
{
    if (m_shown && m_shown != page)
        m_shown->hide();
    m_shown = page;
    placeChildren();
    page->show();
}

void MainWindowWidget::setMenu(const std::vector<MenuEntry>& entries, const MenuChoice& chosen)
{
    // The old bar is deleted and cleared first, so an empty list leaves top at 0 in placeChildren.
    delete std::exchange(m_menuBar, nullptr);
    if (!entries.empty()) {
        m_menuBar = new QMenuBar(this);
        addMenuActions(*m_menuBar, entries, chosen);
        m_menuBar->show();
    }
    placeChildren();
}

void MainWindowWidget::resizeEvent(QResizeEvent*) { placeChildren(); }

void MainWindowWidget::placeChildren()
{
    const int top = m_menuBar ? m_menuBar->heightForWidth(width()) : 0;
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), top);
    if (!m_shown)
        return;
    // For example, an 800 by 600 window with a 20-pixel menu and a 400 by 300 page leaves room
    // (400, 280), and the page goes to (200, 160). Negative halves are clamped to 0.
    const QSize room = size() - QSize(0, top) - m_shown->size();
    m_shown->move(std::max(0, room.width() / 2), top + std::max(0, room.height() / 2));
}

} // namespace velmora
