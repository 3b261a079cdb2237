/*
 * Defines the Logo primitives of surfaces, of the main window's pages and of the page's who
 * property, and the functions that install them on a class. Each surface primitive acts on
 * currentSurfaceOwner(), and each page primitive on mainWindow(). registerPagePrimitives gives a
 * page the who property and the surface rows; registerMainWindowPrimitives gives the main window
 * the surface rows and also the page rows, so commands such as newpage belong to the window class
 * alone.
 */
#include "controls/WindowPrimitives.h"

#include "controls/BackgroundPrimitives.h"
#include "controls/MainWindowObject.h"
#include "controls/MainWindowProperties.h"
#include "controls/MakeTurtle.h"
#include "controls/PageObject.h"
#include "controls/PicturePrimitives.h"
#include "controls/ScreenPointPrimitives.h"
#include "controls/SelectionPrimitives.h"
#include "controls/TurtleListPrimitives.h"
#include "controls/WindowCommandPrimitives.h"
#include "graphics/PenInputs.h"
#include "graphics/PointLists.h"
#include "graphics/TurtlePositions.h"
#include "interpreter/Registration.h"
#include "localization/EventCodes.h"
#include "localization/LanguageDictionary.h"
#include "localization/NameCodes.h"
#include "objects/EventRaising.h"
#include "objects/PropertyRegistration.h"
#include "objects/RunningObject.h"
#include "values/ListHelpers.h"
#include "values/ValueFactory.h"

namespace velmora {

namespace {

    // Surface commands.

    tlogoobject* primClearScreen(tlogoobject*)
    {
        currentSurfaceOwner().clearScreen();
        return nullptr;
    }

    tlogoobject* primCleanBackground(tlogoobject*)
    {
        SurfaceOwner& owner = currentSurfaceOwner();
        // The background is cleaned first, then an onClean event process is started for the same
        // owner, which must also be a tmultiobject for the cast to hold.
        owner.surface().clean();
        startEventProcess(
            dynamic_cast<tmultiobject&>(owner), EventCodes::instance().eventCode("onClean"));
        return nullptr;
    }

    tlogoobject* primBackgroundColour(tlogoobject*)
    {
        return colourOutput(currentSurfaceOwner().surface().background());
    }

    tlogoobject* primSetBackgroundColour(tlogoobject*, tlogoobject* colour)
    {
        currentSurfaceOwner().surface().setBackground(colourInput(colour));
        return nullptr;
    }

    tlogoobject* primUpperLeft(tlogoobject*)
    {
        const QPoint origin = currentSurfaceOwner().surface().origin();
        // The x is negated: an origin at pixel 398,249 gives the list -398 249.
        return pointList(-origin.x(), origin.y());
    }

    // Where the mouse is over the page or pane, in its coordinates.
    tlogoobject* primMousePosition(tlogoobject*)
    {
        const Surface& surface = currentSurfaceOwner().surface();
        // The mouse position is kept in surface pixels and turned into cartesian coordinates here.
        return pointList(surface.toCartesian(surface.mousePosition()));
    }

    tlogoobject* primDotColourAt(tlogoobject*, tlogoobject* point)
    {
        const Surface& surface = currentSurfaceOwner().surface();
        // The point is cartesian; it is turned into a pixel and rounded before the pixel is read.
        return colourOutput(surface.pixelAt(positionFromList(point, surface).rounded()));
    }

    bool derivesFrom(const tmultiobject& object, const tmultiobject& wanted)
    {
        // Only the chain of first parents is walked, starting above the object: an object is not
        // compared with itself, and a class reached only through a second parent is not found.
        for (const tmultiobject* parent = object.firstClass(); parent;
             parent = parent->firstClass())
            if (parent == &wanted)
                return true;
        return false;
    }

    // The instances on the page that derive from the class through their first parents, in the
    // order they were made.
    tlogoobject* primAllOf(tlogoobject*, tlogoobject* className)
    {
        const tmultiobject& wanted = objectNamed(className);
        ListBuilder names;
        currentPage().objectTable().forEachInOrder([&](tTabDesc* entry) {
            const auto* object = static_cast<tmultiobject*>(entry->value());
            // Classes in the page's table are skipped; each instance whose first-parent chain
            // meets the class is listed by name.
            if (object->isInstance && derivesFrom(*object, wanted))
                names.append(ValueRef(makeWord(object->name())).get());
        });
        return names.finish();
    }

    // Pages.

    // A name already in the main window's table is error 116.
    tlogoobject* primNewPage(tlogoobject*, tLogoStack& stack, int32_t inputCount, CallForm)
    {
        // At most one input, the new page's name; with none, the pair list stays empty.
        if (inputCount > 1)
            throw eLogoException(erTooManyInputs);
        ValueRef name = inputCount == 1 ? stack.pop() : ValueRef();
        tSplitwindow& window = mainWindow();
        ListBuilder pairs;
        if (name) {
            if (window.tableEntry(name->nameCode()))
                throw eLogoException(erNameExist, name.get());
            // A name becomes the pair name X of the creation list, as if given when making the
            // page.
            pairs.append(ValueRef(makeWord("name")).get());
            pairs.append(name.get());
        }
        ValueRef pairList(pairs.finish());
        // The class word is the current language's word for page, looked up in the dictionary's
        // class section.
        ValueRef pageClass(makeWord(languageDictionary().firstWord("class", "page")));
        window.newObject(pageClass.get(), pairList.get(), CreationForm::New);
        return nullptr;
    }

    tlogoobject* primShowPage(tlogoobject*, tlogoobject* name)
    {
        mainWindow().showPage(mainWindow().existingPage(name));
        return nullptr;
    }

    // The only page stays, before anything of it goes.
    tlogoobject* primErasePage(tlogoobject*, tlogoobject* name)
    {
        // The name goes through existingPage before the count of pages is looked at.
        mainWindow().existingPage(name);
        if (mainWindow().pages().size() == 1)
            throw eLogoException(erEraseOnlyPage);
        mainWindow().eraseObject(name, EraseMode::RefuseClasses);
        return nullptr;
    }

    tlogoobject* primNamePage(tlogoobject*, tlogoobject* name)
    {
        tSplitwindow& window = mainWindow();
        if (!window.currentPage())
            throw eLogoException(erNoCurPage);
        // Only the current page is renamed, and the window is told its page list changed after the
        // table entry has the new name.
        window.renameEntry(window.currentPage(), name->text());
        window.pageListChanged();
        return nullptr;
    }

    tlogoobject* primPageList(tlogoobject*)
    {
        ListBuilder names;
        for (tlogopage* page : mainWindow().pages())
            names.append(ValueRef(makeWord(page->name())).get());
        return names.finish();
    }

    // The page's who list: one name as a word, several as a list.
    tlogoobject* getPageWho(tmultiobject& object)
    {
        const InterpreterState::WhoList who = static_cast<tlogopage&>(object).whoList();
        // Example: a who list of t1 gives the word t1, of t1 and t2 the list [t1 t2]; an empty one
        // gives an empty list.
        if (who.size() == 1)
            return makeWord(who.front()->printForm(false));
        ListBuilder names;
        for (tlogoobject* member : who)
            names.append(ValueRef(makeWord(member->printForm(false))).get());
        return names.finish();
    }

    // A name or a list of names of objects the page reaches (error 50 for one it does not).
    void setPageWho(tmultiobject& object, tlogoobject* value)
    {
        auto& page = static_cast<tlogopage&>(object);
        // A single word is taken as a one-name list.
        const std::vector<tlogoobject*> names = value->isList()
            ? elementsOf(static_cast<tLogoList*>(value))
            : std::vector<tlogoobject*> { value };
        InterpreterState::WhoList who;
        // Every name is resolved before setWhoList, so one unknown name throws and leaves the
        // page's who list as it was.
        for (tlogoobject* name : names) {
            tlogoobject* member = page.findObject(name->nameCode());
            if (!member)
                throw eLogoException(erNoObject, name);
            who.push_back(member);
        }
        page.setWhoList(who);
    }

    constexpr int32_t pageWhoCode = 38;

    constexpr PrimitiveRow surfaceRows[] = {
        fixed<0>("clearscreen", etFun, primClearScreen),
        fixed<0>("cleanbgpicture", etFun, primCleanBackground),
        fixed<0>("*bgColour", etFun, primBackgroundColour),
        fixed<1>("set*bgColour", etFun, primSetBackgroundColour),
        fixed<0>("upperleft", etFun, primUpperLeft),
        fixed<1>("dotcolourat", etFun, primDotColourAt),
        fixed<0>("mousepos", etFun, primMousePosition),
        fixed<1>("allof_page", etFun, primAllOf),
    };

    constexpr PrimitiveRow pageRows[] = {
        variable("newpage", etFun, 1, primNewPage),
        fixed<1>("showpage", etFun, primShowPage),
        fixed<1>("erasepage", etFun, primErasePage),
        fixed<1>("namepage", etFun, primNamePage),
        fixed<0>("pagelist", etFun, primPageList),
        variable("maketurtle", etFun, 2, primMakeTurtle),
    };

} // namespace

void registerSurfacePrimitives(tmultiobject& surfaceClass)
{
    registerPrimitives(surfaceClass.procTable(), &surfaceClass, surfaceRows);
    registerBackgroundPrimitives(surfaceClass);
    registerPicturePrimitives(surfaceClass);
    registerSelectionPrimitives(surfaceClass);
    registerTurtleListPrimitives(surfaceClass);
    registerScreenPointPrimitives(surfaceClass);
}

void registerPagePrimitives(tmultiobject& pageClass)
{
    // The who property is bound to the class's instances, not to the class itself.
    registerMethodProperty(pageClass,
        { .code = pageWhoCode, .getter = getPageWho, .setter = setPageWho },
        PropertyBinding::Instances);
    registerSurfacePrimitives(pageClass);
    registerPagePrinting(pageClass);
}

void registerMainWindowPrimitives(tmultiobject& windowClass)
{
    registerSurfacePrimitives(windowClass);
    // Page rows go to the window class only: newpage, showpage and the rest are the main window's
    // commands, not a page's.
    registerPrimitives(windowClass.procTable(), &windowClass, pageRows);
    registerWindowBackgroundPrimitives(windowClass);
    registerWindowCommands(windowClass);
    registerMainWindowClassProperties(windowClass);
}

} // namespace velmora
