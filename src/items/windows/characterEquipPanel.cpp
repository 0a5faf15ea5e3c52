/*
 * Builds one page of bag cells and keeps it in step with the player's bag. A tab sets
 * m_CurrentType, ForEachListed picks the matching items, and Refill packs them into the cells from
 * the first one on. m_dic, m_shown and m_settled run in parallel by cell index: the cell, the item
 * it shows, and whether a refill left it empty with its lock state set. List, tab and unlock
 * changes refill everything, an add refills only cells whose entry differs, and a remove or change
 * touches just the cells showing that slot.
 */
#include "items/windows/characterEquipPanel.h"

#include <algorithm>
#include <string>

#include "config/tables/PaymentShops.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/store/ItemManager.h"
#include "items/windows/ItemSelectedEffectManager.h"
#include "items/windows/characterEquipItem.h"
#include "platform/ClassRegistry.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "shop/UIActionHouse.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<characterEquipPanel> characterEquipPanel::s_class =
    Engine::ClassInfo<characterEquipPanel>("characterEquipPanel")
        .Field("m_Grid", &characterEquipPanel::m_Grid)
        .Field("m_Box", &characterEquipPanel::m_Box)
        .Field("m_EquipItem", &characterEquipPanel::m_EquipItem)
        .Field("m_AllItemBtn", &characterEquipPanel::m_AllItemBtn)
        .Field("m_EquipItemBtn", &characterEquipPanel::m_EquipItemBtn)
        .Field("m_MaterialItemBtn", &characterEquipPanel::m_MaterialItemBtn)
        .Field("m_EquipItemSelectedEffect", &characterEquipPanel::m_EquipItemSelectedEffect)
        .Field("m_ScrollView", &characterEquipPanel::m_ScrollView)
        .Field("m_Top", &characterEquipPanel::m_Top)
        .Field("isBag", &characterEquipPanel::isBag)
        .Method("AllItemBtnCallBack", &characterEquipPanel::AllItemBtnCallBack)
        .Method("EquipItemBtnCallBack", &characterEquipPanel::EquipItemBtnCallBack)
        .Method("MaterialItemBtnCallBack", &characterEquipPanel::MaterialItemBtnCallBack);

namespace {

ItemManager& Bag() {
    return GameGlobalData::instance().playerData().m_items;
}

}  // namespace

void characterEquipPanel::OnCreate() {
    m_dic.reserve(static_cast<std::size_t>(MaxEquipItem));
}

// Both halves must list the same pairs. m_subscribed records the state, so OnDestroy does not
// unregister a panel whose OnStart never ran.
void characterEquipPanel::Subscribe(bool on) {
    UIEventManager& ui = UIEM::instance();
    if (on) {
        ui.AddEvent(UIEventEnum::MainPlayerBagList, this, &characterEquipPanel::OnBagList);
        ui.AddEvent(UIEventEnum::MainPlayerBagAdd, this, &characterEquipPanel::OnBagAdd);
        ui.AddEvent(UIEventEnum::MainPlayerBagRemove, this, &characterEquipPanel::OnBagRemove);
        ui.AddEvent(UIEventEnum::MainPlayerBagChange, this, &characterEquipPanel::OnBagChange);
        ui.AddEvent(UIEventEnum::UnlockPackage, this, &characterEquipPanel::OnUnlock);
    } else {
        ui.RemoveEvent(UIEventEnum::MainPlayerBagList, this, &characterEquipPanel::OnBagList);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagAdd, this, &characterEquipPanel::OnBagAdd);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagRemove, this, &characterEquipPanel::OnBagRemove);
        ui.RemoveEvent(UIEventEnum::MainPlayerBagChange, this, &characterEquipPanel::OnBagChange);
        ui.RemoveEvent(UIEventEnum::UnlockPackage, this, &characterEquipPanel::OnUnlock);
    }
    m_subscribed = on;
}

void characterEquipPanel::OnStart() {
    // InitBox writes into this array by index, so it needs its size before the build starts.
    m_BoxArray.assign(static_cast<std::size_t>(MaxTable), {});
    Subscribe(true);
    // The tab listeners hold a Ref, not a bare pointer, so a click that comes after the panel is
    // gone does nothing.
    Engine::Ref<characterEquipPanel> self(this);
    const auto bindTab = [self](const Engine::Ref<Engine::UI::Toggle>& tab,
                                void (characterEquipPanel::*handler)()) {
        if (Engine::UI::Toggle* toggle = tab.Get())
            Engine::UI::EventListener::Get(toggle->sceneObject())->onClick = [self,
                                                                              handler](Engine::SceneObject*) {
                if (characterEquipPanel* panel = self.Get())
                    (panel->*handler)();
            };
    };
    bindTab(m_AllItemBtn, &characterEquipPanel::AllItemBtnCallBack);
    bindTab(m_EquipItemBtn, &characterEquipPanel::EquipItemBtnCallBack);
    bindTab(m_MaterialItemBtn, &characterEquipPanel::MaterialItemBtnCallBack);
    // Must be read before Build runs, because InitBox locks each cell from index CurGrid on.
    CurGrid = Bag().CurGridNum();
    ItemSelectedEffectManager::instance().BindUI(m_EquipItemSelectedEffect.Get());
    StartRoutine(Build());
    // Harmless if the cells do not exist yet: the tab is chosen, and PackageListRef returns while
    // m_dic is empty. Build fills the cells later.
    SetToggleLabel(m_AllItemBtn.Get());
    b_Init = true;
}

// Creates the cells, lets a frame pass, then fills them for whatever tab is chosen by then.
Engine::Routine characterEquipPanel::Build() {
    InitBox(1);
    co_await Engine::NextFrame{};
    PackageListRef();
}

// The page number t counts from 1. With t = 1 the page goes into m_BoxArray[0] and the cell names
// end in 0 to MaxEquipItem - 1. Once m_dic holds cells a further call does nothing, so the page is
// built once.
void characterEquipPanel::InitBox(int t) {
    Engine::SceneObject* box = m_Box.Get();
    Engine::SceneObject* grid = m_Grid.Get();
    characterEquipItem* cellTemplate = m_EquipItem.Get();
    if (!box || !grid || !cellTemplate || !m_dic.empty())
        return;
    Engine::SceneObject* page = Engine::SceneObject::Instantiate(*box, grid->transform());
    page->transform()->set_localPosition({0, 160, 0});
    page->transform()->set_localScale({1, 1, 1});
    page->set_name(std::string(BOX_NAME) + std::to_string(t));
    page->set_active(true);
    m_BoxArray[static_cast<std::size_t>(t - 1)] = page;
    for (int i = 0; i < MaxEquipItem; ++i) {
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(*cellTemplate->sceneObject(), page->transform());
        o->set_name(std::string(PACKAG_NAME) + std::to_string(i + MaxEquipItem * (t - 1)));
        o->transform()->set_localPosition({0, 0, 0});
        o->transform()->set_localScale({1, 1, 1});
        o->set_active(true);
        characterEquipItem* cell = o->GetComponent<characterEquipItem>();
        // With CurGrid 40, cells 0 to 39 are open and those from 40 on show the lock.
        if (i >= CurGrid)
            cell->Lock(true);
        // The order of insertion is the order on screen; Refill and the event handlers use the
        // index as the cell's position.
        m_dic.emplace_back(cell);
    }
}

void characterEquipPanel::AllItemBtnCallBack() {
    SetToggleLabel(m_AllItemBtn.Get());
}

void characterEquipPanel::EquipItemBtnCallBack() {
    SetToggleLabel(m_EquipItemBtn.Get());
}

void characterEquipPanel::MaterialItemBtnCallBack() {
    SetToggleLabel(m_MaterialItemBtn.Get());
}

// Makes the tabs exclusive: all off, then the chosen one on. The tab is recognised by its object's
// name, so the three names must differ, or the first match would win. No toggle means the full
// list with no tab lit, and an unknown toggle keeps the current type.
void characterEquipPanel::SetToggleLabel(Engine::UI::Toggle* toggle) {
    for (const auto& t : {m_AllItemBtn, m_EquipItemBtn, m_MaterialItemBtn})
        if (Engine::UI::Toggle* each = t.Get())
            each->Set(false, false);
    if (toggle) {
        const std::string& name = toggle->sceneObject()->name();
        if (m_AllItemBtn && name == m_AllItemBtn->sceneObject()->name()) {
            m_CurrentType = eItemType::ALL_ITEM;
        } else if (m_EquipItemBtn && name == m_EquipItemBtn->sceneObject()->name()) {
            m_CurrentType = eItemType::EQUIP_ITEM;
        } else if (m_MaterialItemBtn && name == m_MaterialItemBtn->sceneObject()->name()) {
            // Stands for more than its name says: ForEachListed takes it as everything except gear
            // and gems.
            m_CurrentType = eItemType::EXPEND_ITEM;
        }
        toggle->Set(true, false);
    } else {
        m_CurrentType = eItemType::ALL_ITEM;
    }
    PackageListRef();
}

// The full refresh: every cell is written again and the view returns to its start. It does nothing
// until InitBox has made the cells, so callers may come early.
void characterEquipPanel::PackageListRef() {
    m_CurrentTable = 1;
    if (m_dic.empty())
        return;
    RefPackageByTable();
    ResetScroll(true);
}

void characterEquipPanel::ResetScroll(bool always) {
    Engine::UI::ScrollView* view = m_ScrollView.Get();
    if (!view)
        return;
    // Putting the content back at its start measures every widget of the hundred cells. After an
    // add, a view still resting where the last reset left it shows its start already.
    const Engine::Vector3 at = view->transform()->localPosition();
    // All four must hold to skip the reset: an earlier reset, the same position, no drag and no
    // remaining momentum. A player who has scrolled down fails the position test, so after an add
    // the view still jumps to the start.
    const bool resting =
        m_resetDone && at == m_resetAt && !view->isDragging() && view->currentMomentum() == Engine::Vector3{};
    if (!always && resting)
        return;
    view->ResetPosition();
    // Read after the reset, because this is the resting position that later calls compare with.
    m_resetAt = view->transform()->localPosition();
    m_resetDone = true;
}

// Calls visit once for each item to list, in display order. Empty bag entries are skipped, and the
// auction filter applies on top of the tab's own filter.
template <class Visit>
void characterEquipPanel::ForEachListed(Visit&& visit) const {
    const ItemManager& bag = Bag();
    // Beside the auction window only what may be put up: unbound items with an auction row.
    const bool auction = GameHelpers::instance().CURRENT_PACKAGELEFT == ePackageLeftMenu::Menu_Auction &&
                         UIActionHouse::IsShown();
    const auto& auctions = AuctionDefManagerInstance::instance();
    const auto offer = [&](const std::shared_ptr<Item>& item) {
        if (auction && (item->Bind() != 0 || !auctions.GetDataByID(item->ItemID())))
            return;
        visit(item);
    };
    const auto each = [&bag, &offer](auto&& keep) {
        for (const auto& [key, item] : bag.PackageItems())
            if (item && keep(*item))
                offer(item);
    };
    switch (m_CurrentType) {
        case eItemType::EQUIP_ITEM:
            // One pass over the bag per type, so gear comes out grouped: a bag holding a wing and
            // then a sword lists the sword first. Within a group the bag's order stays.
            for (eItemType type :
                 {eItemType::EQUIP_ITEM, eItemType::WING_SUIT, eItemType::BA_EQUIP, eItemType::LunHui_EQUIP})
                each([type](const Item& i) { return i.ItemType() == type; });
            break;
        case eItemType::EXPEND_ITEM:
            // Gems show only under All.
            each([](const Item& i) {
                const eItemType t = i.ItemType();
                return t != eItemType::GEM_ITEM && t != eItemType::EQUIP_ITEM && t != eItemType::WING_SUIT &&
                       t != eItemType::BA_EQUIP && t != eItemType::LunHui_EQUIP;
            });
            break;
        default:
            each([](const Item&) { return true; });
            break;
    }
}

void characterEquipPanel::RefPackageByTable() {
    Refill(false);
}

void characterEquipPanel::Refill(bool changedOnly) {
    ItemSelectedEffectManager::instance().HideUI();
    // The last cell index to write, limited by the cells that exist. With 100 cells per page,
    // table 1 and 100 cells made, it is min(99, 99) = 99.
    const int last = std::min(MaxEquipItem * m_CurrentTable - 1, static_cast<int>(m_dic.size()) - 1);
    // Resizing keeps earlier entries and gives new ones 0 and no item, so on the first run no cell
    // counts as settled.
    m_settled.resize(m_dic.size(), 0);
    m_shown.resize(m_dic.size());
    int i = 0;
    // Items are packed from the first cell in list order. Asked for changes only, a cell still
    // showing its entry (or emptied and locked by a refill and untouched since) is left alone:
    // what the cells show is kept beside them, so that the walk touches no cell.
    ForEachListed([&](const std::shared_ptr<Item>& item) {
        // Items beyond the last cell are not shown; the walk goes on but does nothing for them.
        if (i > last)
            return;
        const auto at = static_cast<std::size_t>(i++);
        // Compares the pointers, not the contents. An Item altered in place would look unchanged
        // here, which is why OnBagChange redraws its cell itself.
        if (changedOnly && m_shown[at] == item)
            return;
        characterEquipItem* cell = m_dic[at].Get();
        if (!cell)
            return;
        cell->SetData(item, true, false, false);
        m_shown[at] = item;
        m_settled[at] = 0;
    });
    // Continues where the items stopped. With 3 items and CurGrid 40, cells 3 to 39 become empty
    // and open, and those from 40 on empty and locked.
    for (; i <= last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (changedOnly && m_settled[at])
            continue;
        characterEquipItem* cell = m_dic[at].Get();
        if (!cell)
            continue;
        // RemoveData goes first: it blanks the icon, disables the collider and clears the click,
        // so after Lock it would erase the lock again.
        cell->RemoveData();
        cell->Lock(i >= CurGrid);
        m_shown[at].reset();
        m_settled[at] = 1;
    }
}

void characterEquipPanel::OnBagList() {
    PackageListRef();
}

void characterEquipPanel::OnBagAdd(std::shared_ptr<Item>) {
    // An add moves no other item: only the cells whose item changed are filled again.
    m_CurrentTable = 1;
    if (m_dic.empty())
        return;
    // The items behind the new one move up a cell. If the cells show A, C and the list is now A,
    // B, C, cell 0 is skipped, cell 1 gets B and cell 2 gets C.
    Refill(true);
    ResetScroll(false);
}

// Finds the cell through the slot of the item it shows and empties it in place, so the other items
// do not move and a gap remains. Clearing m_settled makes the next refill handle the cell again,
// and that refill also closes the gap.
void characterEquipPanel::OnBagRemove(std::int32_t slot) {
    for (std::size_t i = 0; i < m_shown.size() && i < m_dic.size(); ++i)
        if (m_shown[i] && m_shown[i]->PackagePos() == slot) {
            if (characterEquipItem* cell = m_dic[i].Get())
                cell->RemoveData();
            m_shown[i].reset();
            m_settled[i] = 0;
        }
}

// The slot identifies the cell and the new Item object replaces the old one there. If the current
// tab does not list that slot, no cell matches and nothing is redrawn.
void characterEquipPanel::OnBagChange(std::shared_ptr<Item> item) {
    if (!item)
        return;
    for (std::size_t i = 0; i < m_shown.size() && i < m_dic.size(); ++i)
        if (m_shown[i] && m_shown[i]->PackagePos() == item->PackagePos()) {
            if (characterEquipItem* cell = m_dic[i].Get())
                cell->SetData(item, true, false, false);
            m_shown[i] = item;
            m_settled[i] = 0;
            return;
        }
}

void characterEquipPanel::OnUnlock(std::int32_t) {
    // Read before the refill, which sets the locks from it: going from 40 to 45 opens cells 40 to
    // 44. The refill must be a full one, since a refill of changes only would skip those settled
    // cells and leave their locks on.
    CurGrid = Bag().CurGridNum();
    // The grid stays where the player tapped the lock, so the cells just opened are in view.
    if (!m_dic.empty())
        RefPackageByTable();
}

void characterEquipPanel::OnShow(ePackageLeftMenu type) {
    // Set before the refresh at the end, because ForEachListed reads it for the auction filter and
    // the cells read it when tapped.
    GameHelpers::instance().CURRENT_PACKAGELEFT = type;
    // Chat hides the top part and the character window shows it; other hosts leave it as it was.
    if (Engine::SceneObject* top = m_Top.Get()) {
        if (type == ePackageLeftMenu::Menu_Chat)
            top->set_active(false);
        else if (type == ePackageLeftMenu::Menu_Character)
            top->set_active(true);
    }
    if (b_Init)
        m_CurrentTable = 1;
    sceneObject()->set_active(true);
    SetToggleLabel(m_AllItemBtn.Get());
}

void characterEquipPanel::OnHide() {
    if (Engine::UI::ScrollView* view = m_ScrollView.Get())
        view->ResetPosition();
    sceneObject()->set_active(false);
}

// Runs each time the panel is switched on, which can be before the cells exist; PackageListRef
// returns early then. A panel that is not the bag takes the shared selection highlight back
// instead, since another grid may have bound its own meanwhile.
void characterEquipPanel::OnEnable() {
    if (isBag)
        PackageListRef();
    else if (Engine::SceneObject* effect = m_EquipItemSelectedEffect.Get())
        ItemSelectedEffectManager::instance().BindUI(effect);
}

void characterEquipPanel::OnDestroy() {
    if (m_subscribed)
        Subscribe(false);
    // The next grid binds its own highlight.
    if (ItemSelectedEffectManager::HasInstance())
        ItemSelectedEffectManager::instance().Destroy();
    b_Init = false;
}
