#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/PopupList.h"

namespace Engine::UI {

class Label;
class Sprite;
class Table;

// A popup list that heads one menu in a table of menus: a click on the header opens its entries
// under it (moved with the header, so the table lays them out), another closes them. Entries are
// named by their index and report clicks and presses to the subclass. The table keeps laying out
// for a short while after the list opens or closes, while `Btable` follows the list.
class MenuPopupList : public PopupList {
public:
    Ref<UI::Table> table;
    Ref<Sprite> back;
    Ref<Label> name;
    bool Btable = false;

    // The header's click: opens the menu while it is closed, else closes it.
    void HandleClick() override { ClickHeader(); }
    // Opens the menu, as the subclass shows its entries.
    virtual void Show() { PopupList::Show(); }
    // Marks the header as opened or not.
    virtual void SetTween(bool open) { (void)open; }

    // The header shows the name of `header`; one entry for each of `entries`, with its name.
    void SetMenu(std::int32_t header, const std::vector<std::int32_t>& entries,
                 const std::function<std::string(std::int32_t)>& nameOf);
    // The index an entry's name gives, when it is below `count`.
    static bool EntryIndex(const SceneObject* entry, std::size_t count, std::size_t& index);

protected:
    // Opens through Show and SetTween(true), or closes and runs OnMenuClosed.
    void ClickHeader();
    virtual void OnMenuClosed() { SetTween(false); }

    // Opens the list and moves it under the header by `dy`; every entry is named by its index,
    // made to drag the scroll view it lies in and wired to the entry handlers (presses only with
    // `presses`), then `each` sees it. The list, or null when nothing opened.
    SceneObject* OpenEntries(float dy, bool presses,
                             const std::function<void(SceneObject* entry, int index)>& each = {});
    virtual void OnEntryClick(SceneObject* entry) { (void)entry; }
    virtual void OnEntryPress(SceneObject* entry, bool pressed) {
        (void)entry;
        (void)pressed;
    }
    // Moves the open list by `offset`.
    void ShiftList(Vector3 offset);
    // The header's sprite and name as chosen or not.
    void MarkHeader(bool chosen, const char* chosenSprite, const char* otherSprite, Color chosenColor,
                    Color otherColor);

    // An open menu does not close on a press elsewhere: the header closes it.
    void OnUpdate() override {}
    void OnFixedUpdate() override;

    // Waits for the table to settle, then sets `Btable` to `flag`.
    Routine Table(bool flag);

private:
    static const ClassInfo<MenuPopupList> s_class;
};

}  // namespace Engine::UI
