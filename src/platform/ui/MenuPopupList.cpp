/*
 * Opens and closes one menu under its header and has the surrounding table lay itself out while
 * the change settles. ClickHeader toggles the menu; OpenEntries shows the list, hangs it under the
 * header, names its entries by index and wires them to the entry handlers. Btable and isOpen
 * together tell OnFixedUpdate whether layout is still due: equal means settling, different means
 * at rest.
 */
#include "platform/ui/MenuPopupList.h"

#include <charconv>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

namespace Engine::UI {

const ClassInfo<MenuPopupList> MenuPopupList::s_class = ClassInfo<MenuPopupList>("MenuPopupList")
                                                            .Base<PopupList>()
                                                            .Field("table", &MenuPopupList::table)
                                                            .Field("back", &MenuPopupList::back)
                                                            .Field("name", &MenuPopupList::name);

namespace {
// In seconds, the wait in Table before Btable changes and the layout stops.
constexpr float kSettle = 0.2f;
}  // namespace

// The whole name must be a decimal number below `count`: with a count of 13, "12" passes, while
// "13", "12a", "-1" and an empty name fail. `index` is left alone on failure.
bool MenuPopupList::EntryIndex(const SceneObject* entry, std::size_t count, std::size_t& index) {
    if (!entry)
        return false;
    const std::string& text = entry->name();
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value >= count)
        return false;
    index = value;
    return true;
}

void MenuPopupList::SetMenu(std::int32_t header, const std::vector<std::int32_t>& entries,
                            const std::function<std::string(std::int32_t)>& nameOf) {
    if (Label* l = name.Get())
        l->set_text(nameOf(header));
    // The old items go first, and the new ones are added in the order of `entries`.
    ClearItems();
    for (std::int32_t entry : entries)
        AddItem(nameOf(entry));
}

void MenuPopupList::ClickHeader() {
    if (!enabled())
        return;
    if (!isOpen()) {
        Show();
        SetTween(true);
        return;
    }
    Close();
    // Equal to the closed state, so OnFixedUpdate starts laying the table out again.
    Btable = false;
    OnMenuClosed();
}

SceneObject* MenuPopupList::OpenEntries(float dy, bool presses,
                                        const std::function<void(SceneObject*, int)>& each) {
    m_value.clear();
    // Named with its class because Show is virtual: a subclass whose Show calls OpenEntries would
    // otherwise recurse.
    PopupList::Show();
    SceneObject* list = listObject();
    if (!list)
        return nullptr;
    list->transform()->SetParent(transform(), false);
    ShiftList({0, dy, 0});
    Btable = true;
    const Ref<MenuPopupList> self(this);
    Transform* t = list->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        SceneObject* entry = t->GetChild(i)->sceneObject();
        // EntryIndex reads this name back as the index.
        entry->set_name(std::to_string(i));
        if (!entry->GetComponent<DragScrollView>())
            entry->AddComponent<DragScrollView>();
        auto* listener = EventListener::Get(entry);
        // The handler keeps a Ref and asks it at each click, so a click that finds no popup any
        // more is dropped.
        listener->onClick = [self](SceneObject* sender) {
            if (MenuPopupList* pop = self.Get())
                pop->OnEntryClick(sender);
        };
        if (presses)
            listener->onPress = [self](SceneObject* sender, bool pressed) {
                if (MenuPopupList* pop = self.Get())
                    pop->OnEntryPress(sender, pressed);
            };
        if (each)
            each(entry, i);
    }
    return list;
}

void MenuPopupList::ShiftList(Vector3 offset) {
    if (SceneObject* list = listObject()) {
        const Vector3 at = list->transform()->localPosition();
        list->transform()->set_localPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    }
}

void MenuPopupList::MarkHeader(bool chosen, const char* chosenSprite, const char* otherSprite,
                               Color chosenColor, Color otherColor) {
    if (Sprite* b = back.Get())
        b->set_spriteName(chosen ? chosenSprite : otherSprite);
    if (Label* l = name.Get())
        l->set_color(chosen ? chosenColor : otherColor);
}

void MenuPopupList::OnFixedUpdate() {
    const bool open = isOpen();
    // After opening, both are true and the table is laid out in each fixed update; when the wait
    // ends, Table(false) makes them differ and this stops. After closing, both are false and
    // Table(true) ends it. Without the flip the table would be laid out forever.
    if (Btable == open) {
        if (UI::Table* t = table.Get())
            t->Reposition();
        StartRoutine(Table(!open));
    }
}

Routine MenuPopupList::Table(bool flag) {
    co_await Seconds{kSettle};
    Btable = flag;
}

}  // namespace Engine::UI
