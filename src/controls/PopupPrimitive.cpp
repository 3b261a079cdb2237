/*
 * "popup" is registered on the main object. It reads the menu list, turns the position into a
 * pixel of the current page, and hands the dialogs service a PopupMenu holding captions by entry
 * id and a function that shows a real menu. The chosen id indexes the menu's values.
 */
#include "controls/PopupPrimitive.h"

#include "controls/MenuActions.h"
#include "controls/PageObject.h"
#include "core/Dialogs.h"
#include "core/MainObj.h"
#include "graphics/RectangleInputs.h"
#include "graphics/WidgetText.h"
#include "interpreter/Registration.h"
#include "values/ValueFactory.h"

#include <QMenu>
#include <QPointer>

namespace velmora {

namespace {

    // The captions by entry id: entries are numbered as they are read, each before its submenu.
    void collectCaptions(const std::vector<MenuEntry>& entries, std::vector<std::string>& captions)
    {
        for (const MenuEntry& entry : entries) {
            if (entry.separator)
                continue;
            // The list grows to the largest id seen. Ids 0 and 3 give four captions, and 1 and 2
            // stay empty.
            captions.resize(std::max(captions.size(), static_cast<size_t>(entry.id) + 1));
            captions[static_cast<size_t>(entry.id)] = engineText(entry.caption);
            collectCaptions(entry.submenu, captions);
        }
    }

    // The position is a point of the current page, in its cartesian coordinates.
    tlogoobject* primPopup(tlogoobject*, tlogoobject* list, tlogoobject* position)
    {
        const MenuList menu = readMenuList(list);
        tlogopage& page = currentPage();
        const QPoint at = page.surface().toPixel(pointFromList(position));
        // If the page window is gone when the menu shows, the menu has no parent and at is taken
        // as a global point.
        const QPointer<QWidget> window = page.window();
        PopupMenu popup;
        collectCaptions(menu.entries, popup.captions);
        // The function captures menu by reference, so it may be called only before primPopup
        // returns.
        popup.show = [&menu, at, window]() -> std::optional<int32_t> {
            QMenu shown(window);
            std::optional<int32_t> chosen;
            addMenuActions(shown, menu.entries, [&chosen](int32_t id) { chosen = id; });
            shown.exec(window ? window->mapToGlobal(at) : at);
            return chosen;
        };
        const std::optional<int32_t> chosen = dialogsService().get().popupMenu(popup);
        if (!chosen)
            return makeEmptyList();
        // The chosen id indexes the values directly, with no range check here.
        return menu.values[static_cast<size_t>(*chosen)].get();
    }

} // namespace

void registerPopupPrimitive(tMainLogoObject& main)
{
    static constexpr PrimitiveRow rows[] = {
        fixed<2>("popup", etFun, primPopup),
    };
    registerPrimitives(main.procTable(), &main, rows);
}

} // namespace velmora
