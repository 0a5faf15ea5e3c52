/*
 * Shows the warehouse through a single page of reusable cells. OnShow starts NewInitBox while no
 * cells exist; after that, turning a page changes m_CurrentTable, and RefPackageByTable binds
 * other items to the same cells. Drags add up in Moveoffe, and the release lets SetPps decide
 * which page comes next. The event subscriptions last from OnStart to OnDestroy, so hiding the
 * panel does not end them. OnShow and OnHide also swap the panel with the Character object and
 * record which of the two is on display in GameHelpers.
 */
#include "items/windows/characterWHousePanel.h"

#include <cmath>
#include <string>

#include "core/GameGlobalData.h"
#include "core/audio/AudioManager.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "items/windows/SortCountdown.h"
#include "items/windows/characterWHouseItem.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/Toggle.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// The strings are the registered names and are separate from the C++ identifiers: renaming a
// member here does not rename its entry.
const Engine::ClassInfo<characterWHousePanel> characterWHousePanel::s_class =
    Engine::ClassInfo<characterWHousePanel>("characterWHousePanel")
        .Field("m_Grid", &characterWHousePanel::m_Grid)
        .Field("m_Box", &characterWHousePanel::m_Box)
        .Field("m_EquipItem", &characterWHousePanel::m_EquipItem)
        .Field("m_tables", &characterWHousePanel::m_tables)
        .Field("m_Num", &characterWHousePanel::m_Num)
        .Field("Character", &characterWHousePanel::Character)
        .Field("m_SortBtn", &characterWHousePanel::m_SortBtn)
        .Field("m_SortLabel", &characterWHousePanel::m_SortLabel)
        .Method("OnShow", &characterWHousePanel::OnShow)
        .Method("OnHide", &characterWHousePanel::OnHide)
        .Method("SortBtnCallBack", &characterWHousePanel::SortBtnCallBack)
        .Method("ChangeTime", &characterWHousePanel::ChangeTime);

namespace {

ItemManager& Items() {
    return GameGlobalData::instance().playerData().m_items;
}

}  // namespace

void characterWHousePanel::OnCreate() {
    // Sized from MaxTable, which is 5 unless it was changed before creation; InitBox stores its
    // page in the first entry.
    m_BoxArray.assign(static_cast<std::size_t>(MaxTable), {});
}

// Both branches must list the same pairs of event and handler, or a handler would stay registered
// after the panel is gone.
void characterWHousePanel::Subscribe(bool on) {
    UIEventManager& ui = UIEM::instance();
    if (on) {
        ui.AddEvent(UIEventEnum::WHouseBagList, this, &characterWHousePanel::PackageListRef);
        ui.AddEvent(UIEventEnum::WHouseBagRemove, this, &characterWHousePanel::PackageItemRemove);
        ui.AddEvent(UIEventEnum::WHouseBagAdd, this, &characterWHousePanel::PackageItemAdd);
        ui.AddEvent(UIEventEnum::UnlockPackage, this, &characterWHousePanel::UnlockBox);
        ui.AddEvent(UIEventEnum::WHouseItemDrag, this, &characterWHousePanel::DragEvent);
        ui.AddEvent(UIEventEnum::WHouseItemPress, this, &characterWHousePanel::PressEvent);
    } else {
        ui.RemoveEvent(UIEventEnum::WHouseBagList, this, &characterWHousePanel::PackageListRef);
        ui.RemoveEvent(UIEventEnum::WHouseBagRemove, this, &characterWHousePanel::PackageItemRemove);
        ui.RemoveEvent(UIEventEnum::WHouseBagAdd, this, &characterWHousePanel::PackageItemAdd);
        ui.RemoveEvent(UIEventEnum::UnlockPackage, this, &characterWHousePanel::UnlockBox);
        ui.RemoveEvent(UIEventEnum::WHouseItemDrag, this, &characterWHousePanel::DragEvent);
        ui.RemoveEvent(UIEventEnum::WHouseItemPress, this, &characterWHousePanel::PressEvent);
    }
    m_subscribed = on;
}

void characterWHousePanel::OnStart() {
    // SetPps ignores swipes while m_SpringPosition is empty, so paging by swipe needs this
    // component on the grid's object.
    if (Engine::UI::Grid* grid = m_Grid.Get())
        m_SpringPosition = grid->sceneObject()->GetComponent<Engine::UI::SpringPosition>();
    Subscribe(true);
    CurGrid = Items().CurBoxNum();
    SetNum();
    // From here on OnShow may reset the page and its marker itself; before this, NewInitBox does
    // it a frame later.
    b_Init = true;
}

void characterWHousePanel::OnDestroy() {
    // A panel destroyed before OnStart never subscribed, so there is nothing to take back.
    if (m_subscribed)
        Subscribe(false);
}

// Writes used and available slots, for example "37/100" for 37 entries and a capacity of 100.
void characterWHousePanel::SetNum() {
    if (Engine::UI::Label* num = m_Num.Get())
        num->set_text(std::to_string(Items().WarehouseItems().size()) + "/" +
                      std::to_string(Items().CurBoxNum()));
}

void characterWHousePanel::OnShow() {
    if (Engine::SceneObject* character = Character.Get())
        character->set_active(false);
    sceneObject()->set_active(true);
    // A panel that has already started reopens on page 1, whatever page it was left on.
    if (b_Init) {
        m_CurrentTable = 1;
        SetTableAndShow();
    }
    // On the first showing m_dic is still empty, so this binds nothing and the PackageListRef at
    // the end of NewInitBox fills the cells.
    RefPackageByTable();
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_WHouse;
    if (m_dic.empty())
        StartRoutine(NewInitBox());
}

void characterWHousePanel::OnHide() {
    GameHelpers::instance().CURRENT_PACKAGELEFT = ePackageLeftMenu::Menu_Character;
    if (Engine::SceneObject* character = Character.Get())
        character->set_active(true);
    sceneObject()->set_active(false);
}

// Cells are created first and filled a frame later, which leaves time for OnStart to run in
// between.
Engine::Routine characterWHousePanel::NewInitBox() {
    InitBox();
    co_await Engine::NextFrame{};
    // The first showing came before the panel started and set no page marker.
    SetTableAndShow();
    PackageListRef();
}

void characterWHousePanel::InitBox() {
    Engine::SceneObject* box = m_Box.Get();
    Engine::UI::Grid* grid = m_Grid.Get();
    // A filled m_dic means the page is already built, so a second call cannot add another set of
    // cells.
    if (!box || !grid || !m_dic.empty())
        return;
    Engine::SceneObject* page = Engine::SceneObject::Instantiate(*box, grid->transform());
    page->transform()->set_localPosition({0, 0, 0});
    page->transform()->set_localScale({1, 1, 1});
    page->set_name(std::string(BOX_NAME) + "1");
    page->set_active(true);
    // The callbacks hold a Ref instead of the bare pointer and test it on each event, so they do
    // nothing once the panel no longer resolves.
    Engine::Ref<characterWHousePanel> self(this);
    Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(page);
    listener->onDrag = [self](Engine::SceneObject* go, Engine::Vector2 delta) {
        if (characterWHousePanel* panel = self.Get())
            panel->BoxDragCallBack(go, delta);
    };
    listener->onPress = [self](Engine::SceneObject* go, bool pressed) {
        if (characterWHousePanel* panel = self.Get())
            panel->BoxPressCallBack(go, pressed);
    };
    InitEquipItem(page, 1);
    m_BoxArray[0] = page;
    grid->Reposition();
}

void characterWHousePanel::InitEquipItem(Engine::SceneObject* page, int t) {
    characterWHouseItem* cellTemplate = m_EquipItem.Get();
    if (!cellTemplate)
        return;
    for (int i = 0; i < MaxEquipItem; ++i) {
        // Keys run on from page to page: t = 1 gives 0 to 19 and t = 2 would give 20 to 39.
        // RefPackageByTable looks up 0 to 19, the keys of page 1.
        const int key = i + MaxEquipItem * (t - 1);
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(*cellTemplate->sceneObject(), page->transform());
        o->set_name(std::string(PACKAG_NAME) + std::to_string(key));
        o->transform()->set_localPosition({0, 0, 0});
        o->transform()->set_localScale({1, 1, 1});
        o->set_active(true);
        m_dic[key] = o->GetComponent<characterWHouseItem>();
    }
    // The cells were all placed at the origin, so the grid has to lay them out after the last one
    // is added.
    if (Engine::UI::Grid* pageGrid = page->GetComponent<Engine::UI::Grid>())
        pageGrid->Reposition();
}

void characterWHousePanel::SetTableAndShow() {
    // All markers are cleared before one is set, so at most one is on. A page without a marker of
    // its own leaves them all off.
    for (const auto& t : m_tables)
        if (Engine::UI::Toggle* toggle = t.Get())
            toggle->Set(false, false);
    const int i = m_CurrentTable - 1;
    if (i >= 0 && i < static_cast<int>(m_tables.size()))
        if (Engine::UI::Toggle* toggle = m_tables[static_cast<std::size_t>(i)].Get())
            toggle->Set(true, false);
}

void characterWHousePanel::RefPackageByTable() {
    // Page over the entries: slots may have gaps, so slot keys below the count need not exist.
    std::vector<std::shared_ptr<Item>> entries;
    for (const auto& [key, item] : Items().WarehouseItems())
        if (item)
            entries.push_back(item);
    // With 25 entries, page 2 starts at entry 20: cells 0 to 4 show entries 20 to 24 and cells 5
    // to 19 are cleared.
    const int first = MaxEquipItem * (m_CurrentTable - 1);
    for (int i = 0; i < MaxEquipItem; ++i) {
        const auto it = m_dic.find(i);
        characterWHouseItem* cell = it == m_dic.end() ? nullptr : it->second.Get();
        if (!cell)
            continue;
        const int k = first + i;
        if (k < static_cast<int>(entries.size()))
            cell->SetData(entries[static_cast<std::size_t>(k)], eShowGoodTipsType::SHOW_WHGET);
        else
            cell->RemoveData();
    }
}

// A press starts a new sum and the release evaluates it, so drags count from the latest press.
void characterWHousePanel::BoxPressCallBack(Engine::SceneObject*, bool pressed) {
    if (pressed) {
        Moveoffe = 0;
        return;
    }
    m_OldPage = m_CurrentTable;
    // The page limit comes from the capacity, not from the number of items: 100 slots give 5
    // pages, even when most are empty.
    SetPps(m_CurrentTable, Items().CurBoxNum() / MaxEquipItem);
}

void characterWHousePanel::BoxDragCallBack(Engine::SceneObject*, Engine::Vector2 delta) {
    Moveoffe += delta.x;
}

void characterWHousePanel::SetPps(int page, int pages) {
    // The sum is signed, so moving back before the release cancels out: 80 followed by -40 leaves
    // 40, which is under the threshold and turns nothing.
    if (std::fabs(Moveoffe) < kSwipe || !m_SpringPosition)
        return;
    // A negative sum moves forward. On the last page the number is held at the limit and a message
    // is raised instead.
    if (Moveoffe < 0) {
        ++page;
        if (page > pages) {
            page = pages;
            UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(800021));
        }
    } else {
        page = page - 1 < 1 ? 1 : page - 1;
    }
    // A capacity below 20 gives a limit of 0, which the forward branch would otherwise take as the
    // page.
    if (page < 1)
        page = 1;
    m_CurrentTable = page;
    SetTableAndShow();
    RefPackageByTable();
    // A swipe held at either end still refreshes the cells but plays no page sound.
    if (m_CurrentTable != m_OldPage)
        AudioPlayHelper::PlaySFX("bg_fanye");
}

void characterWHousePanel::PackageListRef() {
    // A new list starts again from page 1, because the old page may no longer hold the same items.
    if (m_CurrentTable != 1) {
        m_CurrentTable = 1;
        SetTableAndShow();
    }
    if (!m_dic.empty())
        RefPackageByTable();
}

// Cells are matched by the item's slot, not by their key, since gaps in the slots shift items to
// earlier cells. The cell is emptied in place; later items move up at the next RefPackageByTable.
// An item on another page changes just the count.
void characterWHousePanel::PackageItemRemove(std::int32_t slot) {
    for (auto& [k, ref] : m_dic)
        if (characterWHouseItem* cell = ref.Get();
            cell && cell->m_CurrentItem && cell->m_CurrentItem->PackagePos() == slot)
            cell->RemoveData();
    SetNum();
}

void characterWHousePanel::PackageItemAdd(std::shared_ptr<Item>) {
    // The passed item is not used: the page is read again from the store, which must already hold
    // the new item.
    RefPackageByTable();
    SetNum();
}

void characterWHousePanel::UnlockBox(std::int32_t) {}

// Press and ChangeTime's Tick are given the same ChangeOk and time, so both work on one countdown.
void characterWHousePanel::SortBtnCallBack() {
    SortCountdown::Press(*this, 2, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}

void characterWHousePanel::ChangeTime() {
    SortCountdown::Tick(*this, 800022, ChangeOk, time, m_SortBtn.Get(), m_SortLabel.Get());
}
