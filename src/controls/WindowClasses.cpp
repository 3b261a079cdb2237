/*
 * Gives the page, pane and main window classes their kinds, which make the C++ object behind an
 * instance and build its window from the creation inputs. makeStartingWindow sets up the turtle
 * class and the three prototypes with their primitives. It then makes a main window, a page in it
 * and one turtle on the page, each through newObject with no name-value pairs, and aims the
 * command line at that window, the page's who list and the turtle's ask table.
 */
#include "controls/WindowClasses.h"

#include "controls/MainWindowObject.h"
#include "controls/MainWindowProperties.h"
#include "controls/PageObject.h"
#include "controls/PaneObject.h"
#include "controls/PanePrimitives.h"
#include "controls/SelectionPrimitives.h"
#include "controls/WindowPrimitives.h"
#include "core/MainObj.h"
#include "graphics/ImageOperations.h"
#include "graphics/PenInputs.h"
#include "graphics/SizeInput.h"
#include "graphics/TurtleClass.h"
#include "graphics/TurtlePositions.h"
#include "localization/LanguageDictionary.h"
#include "localization/NameCodes.h"
#include "objects/AskTable.h"
#include "objects/CreationParameters.h"
#include "objects/ObjectKind.h"
#include "processes/lThread.h"
#include "values/ValueFactory.h"

namespace velmora {

namespace {

    // Codes under which creationValue looks up creation inputs: the size code serves all three
    // kinds, the others only panes.
    constexpr int32_t absolutePositionCode = 1;
    constexpr int32_t positionCode = 4;
    constexpr int32_t sizeCode = 5;
    constexpr int32_t backgroundColourCode = 39;
    const QSize defaultPageSize(796, 499);
    const QSize defaultPaneSize(100, 100);
    const QSize defaultWindowSize(820, 540);
    const char* const applicationTitle = "Velmora";

    // Only a list is read as a size; a missing input or a word gives the kind's default, so a page
    // made with no size is 796 by 499.
    QSize sizeFrom(tlogoobject* value, QSize otherwise)
    {
        return value && value->isList() ? sizeFromList(value) : otherwise;
    }

    class PageKind final : public ObjectKind {
    public:
        tControlObject* makeInstance(tmultiobject* objectClass, std::string name) const override
        {
            return new tlogopage(objectClass, std::move(name));
        }

        void create(tControlObject& object, InitListScope& parameters) const override
        {
            // A page is placed in the main window, so there must be one: with none it is
            // erInvalidPlace, before any size is read.
            tSplitwindow* mainWindow = tSplitwindow::instance();
            if (!mainWindow)
                throw eLogoException(erInvalidPlace);
            ValueRef size = creationValue(sizeCode, object, parameters);
            auto& page = static_cast<tlogopage&>(object);
            page.build(sizeFrom(size.get(), defaultPageSize), mainWindow->window());
            mainWindow->addPage(page);
        }
    };

    // The value of the class's variable of that internal name (dictionary section "name").
    tlogoobject* classVariable(tmultiobject& objectClass, const char* internalName)
    {
        tLogoVarDesc* variable = objectClass.findVariable(
            NameCodes::instance().intern(languageDictionary().firstWord("name", internalName)));
        return variable ? variable->value() : nullptr;
    }

    // A colour given when the pane is made wins. Otherwise a class can give its panes a colour
    // with "bgcolour1", and with "bgcolour2" one for the pages whose colour is that one, so that
    // its panes stand out on every page.
    QRgb paneBackground(tmultiobject& paneClass, const Surface& page, tlogoobject* given)
    {
        if (given)
            return colourInput(given);
        // Worked through: with bgcolour1 red on a white page the pane is red; on a red page it
        // takes bgcolour2 if the class has it, else newSurfaceBackground. bgcolour2 is only looked
        // at when bgcolour1 is there.
        tlogoobject* first = classVariable(paneClass, "bgcolour1");
        if (first && colourInput(first) != page.background())
            return colourInput(first);
        tlogoobject* second = first ? classVariable(paneClass, "bgcolour2") : nullptr;
        return second ? colourInput(second) : newSurfaceBackground;
    }

    class PaneKind final : public ObjectKind {
    public:
        tControlObject* makeInstance(tmultiobject* objectClass, std::string name) const override
        {
            return new tlogopane(objectClass, std::move(name));
        }

        // The top-left corner is given in pixels of the page ("aPos") or as a point of its
        // cartesian coordinates ("pos"); without either the pane lies at the page's corner.
        void create(tControlObject& object, InitListScope& parameters) const override
        {
            // A pane must be placed on a page; any other place, or none, is erInvalidParent.
            auto* page = dynamic_cast<tlogopage*>(object.place());
            if (!page)
                throw eLogoException(erInvalidParent);
            tmultiobject& paneClass = *object.firstClass();
            auto value = [&](int32_t code) { return creationValue(code, object, parameters); };
            const ValueRef pixels = value(absolutePositionCode);
            const ValueRef point = value(positionCode);
            QPoint corner;
            // Pixels win when both positions are given; either is rounded to a whole pixel, and
            // with neither the corner stays at QPoint's 0,0.
            if (pixels)
                corner = absolutePositionFromList(pixels.get(), page->surface()).rounded();
            else if (point)
                corner = positionFromList(point.get(), page->surface()).rounded();
            const QSize size = sizeFrom(value(sizeCode).get(), defaultPaneSize);
            const ValueRef colour = value(backgroundColourCode);
            static_cast<tlogopane&>(object).build(QRect(corner, size),
                paneBackground(paneClass, page->surface(), colour.get()), page->window());
        }
    };

    class WindowKind final : public ObjectKind {
    public:
        tControlObject* makeInstance(tmultiobject* objectClass, std::string name) const override
        {
            return new tSplitwindow(objectClass, std::move(name));
        }

        void create(tControlObject& object, InitListScope& parameters) const override
        {
            ValueRef size = creationValue(sizeCode, object, parameters);
            auto& window = static_cast<tSplitwindow&>(object);
            // The main window's own properties are registered after its window is built, with the
            // fixed title and a default size of 820 by 540.
            window.build(sizeFrom(size.get(), defaultWindowSize), applicationTitle);
            registerMainWindowOwnProperties(window);
        }
    };

} // namespace

tSplitwindow& makeStartingWindow(tMainLogoObject& main, ProcessStart& commandLine)
{
    // Function-local statics: the main window keeps &pageKind, which stays valid for the rest of
    // the run.
    static const PageKind pageKind;
    static const WindowKind windowKind;
    static const PaneKind paneKind;
    startImages(main);
    registerSelectionEnding(main);
    tmultiobject& turtleClass = makeTurtleClass(main);
    tmultiobject& pageClass = makePrototype(main, "page", pageKind);
    registerPagePrimitives(pageClass);
    registerPanePrimitives(makePrototype(main, "pane", paneKind));
    tmultiobject& windowClass = makePrototype(main, "mainwindow", windowKind);
    registerMainWindowPrimitives(windowClass);

    // One empty pair list serves all three objects, so none of them gets a name or a size from
    // here.
    ValueRef noPairs(makeEmptyList());
    auto make = [&](tcontainerobject& container, tmultiobject& objectClass) {
        ValueRef className(makeWord(objectClass.name()));
        return container.newObject(className.get(), noPairs.get(), CreationForm::New);
    };
    // The window comes first: the page's kind looks for the main window and the page is made in
    // the window's table, then the turtle in the page's.
    auto* mainWindow = static_cast<tSplitwindow*>(make(main, windowClass));
    mainWindow->pageKind = &pageKind;
    auto* page = static_cast<tlogopage*>(make(*mainWindow, pageClass));
    tmultiobject* turtle = make(*page, turtleClass);
    page->adopt(turtle);
    // The command line runs with the window as owner, the page's who list as it stands after
    // adopting the turtle, and the turtle's ask table.
    commandLine.owner = mainWindow;
    commandLine.whoList = page->whoList();
    commandLine.table = askTableOf(turtle);
    return *mainWindow;
}

} // namespace velmora
