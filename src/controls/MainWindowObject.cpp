/*
 * The main window's Logo object keeps the list of pages and which one is shown, finds names first
 * in its own table and then in the shown page's, and drives its Qt widget through calls run on the
 * window thread. One window is tracked at a time in a file-level pointer: the constructor sets it,
 * and the destructor or destroy clears it, and mainWindow() throws erInitGraphic while it is
 * unset. Showing a page raises onHidePage on the old page, switches the widget, the animation page
 * and the interpreter's who list, and then raises onShowPage and onPagelistChanged.
 */
#include "controls/MainWindowObject.h"

#include "graphics/ShapeAnim.h"

#include "controls/MenuCommands.h"
#include "controls/PageObject.h"
#include "controls/QtMainThread.h"
#include "controls/Selection.h"
#include "graphics/WidgetText.h"
#include "localization/EventCodes.h"
#include "localization/NameCodes.h"
#include "objects/AskTable.h"
#include "objects/EventRaising.h"
#include "processes/MainThreadCall.h"

#include <algorithm>

namespace velmora {

namespace {
    // The window constructed last; instance() and mainWindow() read it.
    tSplitwindow* theMainWindow = nullptr;

    // The event name is turned into its code through EventCodes and started as an event process of
    // the object.
    void raise(tmultiobject& object, const char* event)
    {
        startEventProcess(object, EventCodes::instance().eventCode(event));
    }
}

tSplitwindow::tSplitwindow(tmultiobject* windowClass, std::string name)
    : tcontainerobject({ windowClass }, std::move(name))
{
    theMainWindow = this;
}

tSplitwindow::~tSplitwindow()
{
    // It is cleared only if it still points here, so destroying an older window leaves a newer one
    // registered.
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

tSplitwindow* tSplitwindow::instance() { return theMainWindow; }

tSplitwindow& mainWindow()
{
    if (!theMainWindow)
        throw eLogoException(erInitGraphic);
    return *theMainWindow;
}

// Pages go into the window itself and every other kind into the shown page, so creating such an
// object with no page shown throws erNoPageCreateObj.
tcontainerobject* tSplitwindow::containerForClass(tmultiobject* objectClass)
{
    if (objectClass->instanceKind == pageKind)
        return this;
    if (!m_current)
        throw eLogoException(erNoPageCreateObj);
    return m_current;
}

tlogoobject* tSplitwindow::findObject(NameCode name)
{
    // The window's own objects win over objects of the shown page that have the same name.
    if (tlogoobject* found = tcontainerobject::findObject(name))
        return found;
    return shownPageEntry(name);
}

tmultiobject* tSplitwindow::erasableEntry(NameCode name)
{
    if (tmultiobject* own = tableEntry(name))
        return own;
    return shownPageEntry(name);
}

tmultiobject* tSplitwindow::shownPageEntry(NameCode name) const
{
    return m_current ? m_current->tableEntry(name) : nullptr;
}

void tSplitwindow::destroy()
{
    // This is set first. While it is set, removePage only erases the page and clears m_current,
    // without showing another page or throwing erEraseOnlyPage.
    m_closing = true;
    // The menu's commands may hold the window itself, as the object that set the menu.
    m_menuCommands.reset();
    // A selection floats over one of the window's pages.
    Selection::instance().discard();
    keptProperties.clear();
    tcontainerobject::destroy();
    if (theMainWindow == this)
        theMainWindow = nullptr;
    closeWindow(m_window);
}

void tSplitwindow::build(QSize size, std::string caption)
{
    m_caption = std::move(caption);
    const QString title = widgetText(m_caption);
    // The lambda captures by reference, so it relies on call running it before returning, as
    // messageBox also does when it reads chosen afterwards.
    MainThreadCaller::current().call([&] {
        m_window = new MainWindowWidget;
        m_window->setWindowTitle(title);
        m_window->resize(size);
        m_window->show();
    });
}

void tSplitwindow::setCaption(std::string caption)
{
    m_caption = std::move(caption);
    // The QPointer makes the lambda do nothing if the widget is deleted before it runs; the title
    // is converted in the capture, on the calling thread.
    QPointer<MainWindowWidget> window = m_window;
    MainThreadCaller::current().call([window, title = widgetText(m_caption)] {
        if (window)
            window->setWindowTitle(title);
    });
}

void tSplitwindow::setMenu(MenuList menu, tmultiobject& owner)
{
    // The values go to MenuCommands and the entries go into the lambda. The widget's choice
    // callback comes from choiceFor on the shared commands, which destroy resets.
    m_menuCommands = std::make_shared<const MenuCommands>(std::move(menu.values), owner);
    QPointer<MainWindowWidget> window = m_window;
    MainThreadCaller::current().call([window, entries = std::move(menu.entries),
                                         chosen = MenuCommands::choiceFor(m_menuCommands)] {
        if (window)
            window->setMenu(entries, chosen);
    });
}

tlogopage* tSplitwindow::pageNamed(NameCode name) const
{
    // Each page's name is interned on every call and compared by code; with no match the result is
    // nullptr.
    for (tlogopage* page : m_pages)
        if (NameCodes::instance().intern(page->name()) == name)
            return page;
    return nullptr;
}

tlogopage& tSplitwindow::existingPage(tlogoobject* name) const
{
    tlogopage* page = pageNamed(name->nameCode());
    if (!page)
        throw eLogoException(erNoObject, name);
    return *page;
}

void tSplitwindow::addPage(tlogopage& page)
{
    m_pages.push_back(&page);
    // A new page is always shown at once, so adding one raises the events of showPage.
    showPage(page);
}

void tSplitwindow::showPage(tlogopage& page)
{
    // Showing the page already shown raises no events.
    if (m_current == &page)
        return;
    if (m_current)
        raise(*m_current, "onHidePage");
    QPointer<MainWindowWidget> window = m_window;
    QWidget* pageWindow = page.window();
    MainThreadCaller::current().call([window, pageWindow] {
        if (window && pageWindow)
            window->showPage(pageWindow);
    });
    m_current = &page;
    tShapeAnim::program().showPage(page.surface().animationPage());
    // The who list and current table follow the page only while no ask is running. An empty who
    // list leaves no current table; otherwise the table of its first entry is used.
    if (InterpreterState* state = InterpreterState::current(); state && state->askStack.empty()) {
        InterpreterState::WhoList who = page.whoList();
        state->currentTable = who.empty() ? nullptr : askTableOf(who.front());
        state->whoList = std::move(who);
    }
    raise(page, "onShowPage");
    // This is raised on every switch, so addPage signals the longer list through here.
    pageListChanged();
}

void tSplitwindow::pageListChanged() { raise(*this, "onPagelistChanged"); }

void tSplitwindow::removePage(tlogopage& page)
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), &page);
    // A page that is not in the list is ignored.
    if (found == m_pages.end())
        return;
    if (m_closing) {
        m_pages.erase(found);
        m_current = nullptr;
        return;
    }
    if (m_current == &page) {
        if (m_pages.size() == 1)
            throw eLogoException(erEraseOnlyPage);
        // The next page is taken before erase invalidates the iterator, wrapping to the first.
        // With pages A, B, C, removing the shown C shows A, and removing the shown B shows C.
        tlogopage* next = found + 1 == m_pages.end() ? m_pages.front() : *(found + 1);
        m_pages.erase(found);
        // m_current still points at the removed page, so showPage raises onHidePage on it, and
        // onPagelistChanged sees the shorter list.
        showPage(*next);
        return;
    }
    m_pages.erase(found);
    pageListChanged();
}

} // namespace velmora
