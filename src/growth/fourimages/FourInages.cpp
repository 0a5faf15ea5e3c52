/*
 * Runs the four-power page: a bag list on the right, the selected part with its slots on the left,
 * and a root that switches between the inlay tab and the change tab. The halves share their state
 * through FourInagesMgr, which holds the selected part, the selected slot and the item placed for
 * a change. Refreshes arrive as UIEM events or by direct calls between the halves. One cell class
 * serves both bag and slots, with inBag choosing the behaviour. The selected part and the tab must
 * be set before a refresh, because the redraw reads them.
 */
#include "growth/fourimages/FourInages.h"

#include <algorithm>
#include <tuple>

#include "config/FourPowerUnLockDefManager.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/FourImagesRefining.h"
#include "equip/compose/EquipComposeManager.h"
#include "growth/fourimages/FourInagesHXLeft.h"
#include "growth/fourimages/FourInagesMgr.h"
#include "growth/fourimages/FourInagesResolvePanel.h"
#include "growth/fourimages/FourInagesTips.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/Item.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<FourInagesItem> FourInagesItem::s_class =
    Engine::ClassInfo<FourInagesItem>("FourInagesItem")
        .Field("m_icon", &FourInagesItem::m_icon)
        .Field("m_qua", &FourInagesItem::m_qua)
        .Field("m_count", &FourInagesItem::m_count)
        .Field("m_canUp", &FourInagesItem::m_canUp)
        .Field("m_soltchoose", &FourInagesItem::m_soltchoose)
        .Field("m_effect", &FourInagesItem::m_effect)
        .Field("m_lock", &FourInagesItem::m_lock)
        .Field("m_lockLevel", &FourInagesItem::m_lockLevel)
        .Field("inBag", &FourInagesItem::inBag)
        .Field("m_tips", &FourInagesItem::m_tips)
        .Field("m_fourInages", &FourInagesItem::m_fourInages);

// The two click methods are bound here by name and have no direct call in this file. The strings
// are separate from the member names, so renaming a member does not change the registered name.
const Engine::ClassInfo<FourInagesRight> FourInagesRight::s_class =
    Engine::ClassInfo<FourInagesRight>("FourInagesRight")
        .Field("m_gird", &FourInagesRight::m_gird)
        .Field("m_fourInages", &FourInagesRight::m_fourInages)
        .Field("m_foutLeft", &FourInagesRight::m_foutLeft)
        .Field("m_item", &FourInagesRight::m_item)
        .Field("BoxInitNum", &FourInagesRight::BoxInitNum)
        .Method("OnClickHeCHeng", &FourInagesRight::OnClickHeCHeng)
        .Method("OnClickHuHuan", &FourInagesRight::OnClickHuHuan);

const Engine::ClassInfo<FourInagesLeft> FourInagesLeft::s_class =
    Engine::ClassInfo<FourInagesLeft>("FourInagesLeft")
        .Field("m_fourRight", &FourInagesLeft::m_fourRight)
        .Field("m_curPartSp", &FourInagesLeft::m_curPartSp)
        .Field("m_FourSolt", &FourInagesLeft::m_FourSolt)
        .Field("m_attrs", &FourInagesLeft::m_attrs)
        .Field("m_tips", &FourInagesLeft::m_tips)
        .Field("m_pointer", &FourInagesLeft::m_pointer)
        .Field("m_tweenRot", &FourInagesLeft::m_tweenRot)
        .Field("m_partRed", &FourInagesLeft::m_partRed)
        .Field("m_PartRedObj", &FourInagesLeft::m_PartRedObj)
        .Field("m_rotationLis", &FourInagesLeft::m_rotationLis);

const Engine::ClassInfo<FourInages> FourInages::s_class =
    Engine::ClassInfo<FourInages>("FourInages")
        .Field("m_tab1_check", &FourInages::m_tab1_check)
        .Field("m_tab2_check", &FourInages::m_tab2_check)
        .Field("m_pointer", &FourInages::m_pointer)
        .Field("m_btn_HC", &FourInages::m_btn_HC)
        .Field("m_btn_HH", &FourInages::m_btn_HH)
        .Field("m_btn_FJ", &FourInages::m_btn_FJ)
        .Field("m_fourLeft", &FourInages::m_fourLeft)
        .Field("m_fourRight", &FourInages::m_fourRight)
        .Field("m_fourHXLeft", &FourInages::m_fourHXLeft)
        .Field("m_resolvePanel", &FourInages::m_resolvePanel)
        .Method("OnClickXQ", &FourInages::OnClickXQ)
        .Method("OnClickHX", &FourInages::OnClickHX)
        .Method("OnClickFJ", &FourInages::OnClickFJ);

// The class serves as a marker for finding the part buttons in FourInagesLeft::OnStart; a click
// there takes the part from the object's name, not from partIndex.
const Engine::ClassInfo<FourInagesPart> FourInagesPart::s_class =
    Engine::ClassInfo<FourInagesPart>("FourInagesPart").Field("partIndex", &FourInagesPart::partIndex);

const Engine::ClassInfo<UIFourInagesCtrl> UIFourInagesCtrl::s_class =
    Engine::ClassInfo<UIFourInagesCtrl>("UIFourInagesCtrl");

namespace {

// An unset or expired reference is skipped, so callers can pass optional widgets without a check.
void Show(const Engine::Ref<Engine::SceneObject>& obj, bool on) {
    if (Engine::SceneObject* o = obj.Get())
        o->set_active(on);
}

template <class T>
void ShowComponent(const Engine::Ref<T>& ref, bool on) {
    if (T* c = ref.Get())
        c->sceneObject()->set_active(on);
}

using WidgetSet::SetText;

using WidgetSet::SetSprite;

// Reads an index from the object's name: "7" gives 7. Null or a name that is no number gives 0,
// which cannot be mistaken for a part or position, as both count from 1.
std::int32_t NameNumber(const Engine::SceneObject* obj) {
    std::int32_t n = 0;
    if (!obj || !TableHelper::TryParseInt32(obj->name(), n))
        return 0;
    return n;
}

const FourPowerDef* Row(std::int32_t id) {
    return FourPowerDefManagerInstance::instance().GetDataByID(id);
}

ItemManager& Bag() {
    return GameHelpers::playerData().m_items;
}

// The reference is taken by value so that the coroutine holds its own copy across the wait; a C++
// reference could dangle by then. It is resolved after the 0.3 seconds, since the object may have
// been destroyed meanwhile.
Engine::Routine HideAfter(Engine::Ref<Engine::SceneObject> effect) {
    co_await Engine::Seconds{0.3f};
    if (Engine::SceneObject* e = effect.Get())
        e->set_active(false);
}

}  // namespace

// ---- cell ----

void FourInagesItem::OnStart() {
    // The parent search is a fallback for a page reference that was not filled in beforehand.
    if (!m_fourInages.Get())
        m_fourInages = Engine::Ref<FourInages>(sceneObject()->GetComponentInParent<FourInages>(true));
    Engine::UI::EventListener::Get(sceneObject())->onClick = [this](Engine::SceneObject* sender) {
        ItemCallBack(sender);
    };
}

// A bag cell is identified by its stack, a slot cell by the id last given to SetPartSoltData. 0
// means empty in both cases.
std::int32_t FourInagesItem::ShownId() const {
    return inBag ? (m_item ? m_item->ItemID() : 0) : m_slotId;
}

// Fills a bag cell. The arrow is hidden first in every case, and RefreshBagUpArrow turns it on
// again later where it applies. Id 0 blanks the cell.
void FourInagesItem::SetData(std::int32_t id) {
    Show(m_canUp, false);
    if (id == 0) {
        m_item = nullptr;
        _itemdef = nullptr;
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        SetText(m_count, "");
        return;
    }
    const std::vector<std::shared_ptr<Item>> stacks = Bag().GetPackageIDItem(id);
    // The first stack stands for all stacks of this id. If the bag has none, m_item stays null,
    // and the cell then ignores clicks and gets no arrow.
    m_item = stacks.empty() ? nullptr : stacks.front();
    _itemdef = ItemDefManagerInstance::instance().GetDataByID(id);
    if (_itemdef) {
        SetSprite(m_icon, _itemdef->m_bagicon);
        SetSprite(m_qua, GameHelpers::instance().GetQualityIconName(_itemdef->m_quality));
    }
    std::int64_t count = Bag().GetPackageIDItemNum(id);
    // The item placed for a change is still in the bag, so one is taken off the shown number: with
    // 3 held and one placed, the cell reads 2.
    const auto& placed = FourInagesMgr::instance().m_curSelectHuanHuaItem;
    if (placed && placed->ItemID() == id)
        --count;
    SetText(m_count, std::to_string(count));
}

// Draws one slot of a part and, as a side effect, may make it the selected slot. It relies on
// RefreshSelectPartInfo having reset the selection before the first slot is drawn.
void FourInagesItem::SetPartSoltData(std::int32_t id, std::int32_t part, std::int32_t position) {
    Show(m_soltchoose, false);
    m_slotId = id;
    if (id == 0) {
        SetSprite(m_icon, "");
        SetSprite(m_qua, "");
        m_item = nullptr;
        _itemdef = nullptr;
    }
    // The unlock row is keyed by part times ten plus position, so part 2, position 3 looks up 23.
    // Without a row the required level is 0 and the slot counts as open.
    const FourPowerUnLockDef* unlock =
        FourPowerUnLockDefManagerInstance::instance().GetDataByID(part * 10 + position);
    const std::int32_t unlockLevel = unlock ? unlock->m_unlockLevel : 0;
    // Only an empty slot can show the lock; a slot holding something is drawn as open whatever the
    // level. With a required level of 40, a player at 39 sees the lock and one at 40 does not.
    if (id == 0 && GameHelpers::level() < unlockLevel) {
        Show(m_lock, true);
        SetText(m_lockLevel, std::to_string(unlockLevel) + GameHelpers::Language(1011462));
        return;
    }
    FourInagesTips* tips = m_tips.Get();
    // The first open empty slot drawn becomes the target. The flag on the tips keeps later empty
    // slots from taking it over, and the remembered mark lets a later click switch it off.
    if (id == 0 && tips && !tips->m_isSeleclt) {
        tips->m_isSeleclt = true;
        Show(m_soltchoose, true);
        tips->m_preSoltchoose = m_soltchoose;
        FourInagesMgr::instance().m_curSelectSolt = position;
    }
    Show(m_lock, false);
    if (id != 0) {
        _itemdef = ItemDefManagerInstance::instance().GetDataByID(id);
        if (_itemdef) {
            SetSprite(m_icon, _itemdef->m_bagicon);
            SetSprite(m_qua, GameHelpers::instance().GetQualityIconName(_itemdef->m_quality));
        }
    }
}

// This asks whether the lock is visible with all its parents, so a lock under a hidden parent
// reads as not shown.
bool FourInagesItem::LockShown() const {
    const Engine::SceneObject* lock = m_lock.Get();
    return lock && lock->activeInHierarchy();
}

// Empty cells are left alone; SetData has already hidden the arrow on the blank bag cells.
void FourInagesItem::ShowOrHideUp(bool show) {
    if (ShownId() != 0)
        Show(m_canUp, show);
}

void FourInagesItem::ItemCallBack(Engine::SceneObject* sender) {
    FourInagesTips* tips = m_tips.Get();
    FourInages* page = m_fourInages.Get();
    if (inBag) {
        // A bag item opens the tips in change mode on the change tab and in inlay mode otherwise,
        // also when no page was found. The last argument is true for bag cells and false for
        // slots.
        if (m_item && tips)
            tips->SetData(m_item->ItemID(),
                          page && !page->isXiangQian ? FourInagesTips::kChangeBag : FourInagesTips::kInlay,
                          true);
        return;
    }
    FourInagesMgr& mgr = FourInagesMgr::instance();
    const std::int32_t position = NameNumber(sender ? sender : sceneObject());
    // A locked slot answers with the level it needs and returns before the selection is touched,
    // so the earlier slot stays selected.
    if (Engine::SceneObject* lock = m_lock.Get(); lock && lock->active()) {
        const FourPowerUnLockDef* unlock =
            FourPowerUnLockDefManagerInstance::instance().GetDataByID(mgr.m_curSelectPart * 10 + position);
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 GameHelpers::Language(1011555) +
                                     std::to_string(unlock ? unlock->m_unlockLevel : 0) +
                                     GameHelpers::Language(1011462));
        return;
    }
    // The old mark goes off before the new one comes on. When the same slot is clicked twice both
    // are the same object, and the reverse order would leave it dark.
    if (tips) {
        Show(tips->m_preSoltchoose, false);
        tips->m_preSoltchoose = m_soltchoose;
    }
    Show(m_soltchoose, true);
    mgr.m_curSelectSolt = position;
    // An empty slot is merely selected, as there is nothing to describe in the tips.
    if (m_slotId != 0 && tips)
        tips->SetData(m_slotId, FourInagesTips::kInlay, false);
}

// ---- bag list ----

void FourInagesRight::OnCreate() {
    if (!m_fourInages.Get())
        m_fourInages = Engine::Ref<FourInages>(sceneObject()->GetComponentInParent<FourInages>(true));
    InitBox();
    UIEM::instance().AddEvent(UIEventEnum::FourInagesRefreshRight, this, &FourInagesRight::Ref);
}

void FourInagesRight::OnStart() {
    SetShowItem();
}

void FourInagesRight::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::FourInagesRefreshRight, this, &FourInagesRight::Ref);
}

// Clones the template cell under the grid and appends it to m_list. It returns null when the
// template, the grid or the cell component is missing. The caller must call Reposition afterwards,
// which lets a whole batch be laid out once.
FourInagesItem* FourInagesRight::AddCell() {
    FourInagesItem* templ = m_item.Get();
    Engine::UI::Grid* grid = m_gird.Get();
    if (!templ || !grid)
        return nullptr;
    Engine::SceneObject* copy = UICommon::UICommonMethod::CreateNewObj(templ->sceneObject());
    if (!copy)
        return nullptr;
    copy->transform()->SetParent(grid->transform(), false);
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    copy->set_active(true);
    FourInagesItem* cell = copy->GetComponent<FourInagesItem>();
    if (cell)
        m_list.emplace_back(cell);
    return cell;
}

void FourInagesRight::InitBox() {
    for (std::int32_t i = 0; i < BoxInitNum; ++i)
        if (FourInagesItem* cell = AddCell())
            cell->SetData(0);
    if (Engine::UI::Grid* grid = m_gird.Get())
        grid->Reposition();
}

// Orders descending by type, then level, then item id: type 2 level 1 comes before type 1 level 9.
// An id without a table row is compared as type 0, level 0, so it falls behind rows with positive
// types.
bool FourInagesRight::SortByID(std::int32_t id_1, std::int32_t id_2) {
    const FourPowerDef* a = Row(id_1);
    const FourPowerDef* b = Row(id_2);
    const auto key = [](const FourPowerDef* r, std::int32_t id) {
        return r ? std::tuple(r->m_tpye, r->m_level, r->m_itemID) : std::tuple(0, 0, id);
    };
    return key(a, id_1) > key(b, id_2);
}

// Rebuilds the bag list from the manager's ids: blank the cells, filter, sort, grow the list if
// needed, fill. Cells are not removed, so blanking first is what clears those left over when the
// new list is shorter.
void FourInagesRight::SetShowItem() {
    for (const auto& ref : m_list)
        if (FourInagesItem* cell = ref.Get())
            cell->SetData(0);
    FourInagesMgr& mgr = FourInagesMgr::instance();
    m_allidBagInfo = mgr.GetFourPowerBagInfo();
    const FourInages* page = m_fourInages.Get();
    const bool inlay = !page || page->isXiangQian;
    const auto& placed = mgr.m_curSelectHuanHuaItem;
    m_idBagInfo.clear();
    for (std::int32_t id : m_allidBagInfo) {
        const FourPowerDef* row = Row(id);
        // The change tab lists only ids whose row has m_if_sublimation set to 1; the inlay tab
        // takes them all, including ids without a row.
        if (!inlay && (!row || row->m_if_sublimation != 1))
            continue;
        // If the placed item is the last one of its id, the entry is dropped instead of showing a
        // count of 0. With 2 held it stays, and SetData shows 1.
        if (placed && placed->ItemID() == id && Bag().GetPackageIDItemNum(id) == 1)
            continue;
        m_idBagInfo.push_back(id);
    }
    std::stable_sort(m_idBagInfo.begin(), m_idBagInfo.end(), &FourInagesRight::SortByID);
    bool added = false;
    // AddCell returning null ends the loop, which would otherwise never finish without a template.
    // The fill below is bounded by both lists for the same reason.
    while (m_list.size() < m_idBagInfo.size() && AddCell())
        added = true;
    if (added)
        if (Engine::UI::Grid* grid = m_gird.Get())
            grid->Reposition();
    for (std::size_t i = 0; i < m_idBagInfo.size() && i < m_list.size(); ++i)
        if (FourInagesItem* cell = m_list[i].Get())
            cell->SetData(m_idBagInfo[i]);
    // The arrows come last because they depend on the m_item that SetData has just stored in the
    // cells.
    RefreshBagUpArrow();
}

// Decides whether a bag item would improve the selected part. An open empty slot argues for the
// arrow, but a slot holding the same type has the final say by level. Example: with one slot empty
// and another holding type 2 level 3, a type 2 level 3 item gets no arrow, a level 4 one does, and
// a type 5 item does because of the empty slot. If all slots hold other types, there is no arrow.
bool FourInagesRight::UpArrow(const FourPowerDef& r, const std::array<bool, 4>& locked) {
    const FourInagesMgr& mgr = FourInagesMgr::instance();
    const ProtoNetWorkMessage::part_four_power* part = mgr.Part(mgr.m_curSelectPart);
    if (!part)
        return false;
    bool arrow = false;
    for (int i = 0; i < part->infos_size() && i < FourInagesMgr::kPositions; ++i) {
        // A locked slot must not count as empty. Once an open empty slot is found the lock no
        // longer matters, since another empty slot cannot change the result.
        if (locked[static_cast<std::size_t>(i)] && !arrow)
            continue;
        const std::int32_t held = part->infos(i).four_power_id();
        if (held == 0) {
            arrow = true;
            continue;
        }
        const FourPowerDef* h = Row(held);
        if (h && h->m_tpye == r.m_tpye)
            return h->m_level < r.m_level;
    }
    return arrow;
}

bool FourInagesRight::UpArrow(std::int32_t id, const FourInagesLeft* left) {
    const FourPowerDef* r = Row(id);
    if (!r)
        return false;
    // The locks are read from the slots as drawn on the left half, so those must be redrawn for
    // the current part first. Without a left half no slot counts as locked.
    std::array<bool, 4> locked{};
    for (std::size_t i = 0; i < locked.size(); ++i)
        locked[i] = left && left->SlotLocked(i);
    return UpArrow(*r, locked);
}

void FourInagesRight::RefreshBagUpArrow() {
    for (const auto& ref : m_list)
        if (FourInagesItem* cell = ref.Get(); cell && cell->m_item)
            cell->ShowOrHideUp(UpArrow(cell->m_item->ItemID(), m_foutLeft.Get()));
}

void FourInagesRight::OnClickHeCHeng() {
    EquipComposeManager& compose = EquipComposeManager::instance();
    // Both compose buttons use this type and the four-power flag, and differ in the show type
    // alone: 24 here, 25 in OnClickHuHuan. The fields are set before the request goes out.
    compose.m_CurrentComposeType = EquipComposeManager::ComposeType::ChangeFourInage;
    compose.mCurrentShowType = 24;
    compose.m_isFourPower = true;
    compose.RequestEquipComposeData();
}

void FourInagesRight::OnClickHuHuan() {
    EquipComposeManager& compose = EquipComposeManager::instance();
    compose.m_CurrentComposeType = EquipComposeManager::ComposeType::ChangeFourInage;
    compose.mCurrentShowType = 25;
    compose.m_isFourPower = true;
    compose.RequestEquipComposeData();
}

// ---- left half ----

void FourInagesLeft::OnStart() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::FourInagesRefreshLeft, this, &FourInagesLeft::RefreshInfo);
    hub.AddEvent(UIEventEnum::FourInagesRefreshPartSolt, this, &FourInagesLeft::RefreshSelectPartInfo);
    hub.AddEvent(UIEventEnum::FourInagesNewEquip, this, &FourInagesLeft::ShowEffect);
    // Remembers that the handlers were added, so that OnDestroy skips removing them for an object
    // destroyed before it started.
    m_listening = true;
    // The part buttons carry no handler of their own: a click names its part by the object's name.
    for (FourInagesPart* part : sceneObject()->GetComponentsInChildren<FourInagesPart>(true))
        Engine::UI::EventListener::Get(part->sceneObject())->onClick = [this](Engine::SceneObject* sender) {
            ClickPart(sender);
        };
    // The default part has to be set before the refresh below, which draws whichever part is
    // selected.
    FourInagesMgr::instance().m_curSelectPart = 1;
    RefreshSelectPartInfo();
    RefreshSelectTopInfo();
    UpdatePartRed();
}

void FourInagesLeft::OnDestroy() {
    if (!m_listening)
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::FourInagesRefreshLeft, this, &FourInagesLeft::RefreshInfo);
    hub.RemoveEvent(UIEventEnum::FourInagesRefreshPartSolt, this, &FourInagesLeft::RefreshSelectPartInfo);
    hub.RemoveEvent(UIEventEnum::FourInagesNewEquip, this, &FourInagesLeft::ShowEffect);
}

// Answers false for an index beyond the slot list and while the left half is hidden, as on the
// change tab. The index counts from 0, unlike positions.
bool FourInagesLeft::SlotLocked(std::size_t index) const {
    if (index >= m_FourSolt.size() || !sceneObject()->activeInHierarchy())
        return false;
    const FourInagesItem* slot = m_FourSolt[index].Get();
    return slot && slot->LockShown();
}

void FourInagesLeft::ClickPart(Engine::SceneObject* sender) {
    const std::int32_t part = NameNumber(sender);
    // This also drops clicks on objects whose name is no number, because NameNumber gives 0 for
    // them.
    if (part < 1 || part > FourInagesMgr::kParts)
        return;
    MovePointer(0, part);
    FourInagesMgr& mgr = FourInagesMgr::instance();
    mgr.m_curSelectPart = part;
    mgr.m_curSelectSolt = 1;
    // The slots are redrawn before the bag arrows below, since the arrows read the locks of the
    // part now on show.
    RefreshSelectPartInfo();
    RefreshSelectTopInfo();
    if (FourInagesRight* right = m_fourRight.Get())
        right->RefreshBagUpArrow();
    if (Engine::UI::Sprite* picture = m_curPartSp.Get()) {
        picture->sceneObject()->set_active(true);
        if (const Engine::UI::Sprite* own = sender ? sender->GetComponent<Engine::UI::Sprite>() : nullptr)
            picture->set_spriteName(own->spriteName());
        // The large picture is named as its part is, so that it reads as the part it shows.
        const Engine::Transform* from = sender ? sender->transform()->Find("Name") : nullptr;
        const Engine::Transform* to = picture->transform()->Find("Name");
        const auto* word = from ? from->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr;
        if (auto* name = to ? to->sceneObject()->GetComponent<Engine::UI::Label>() : nullptr; name && word)
            name->set_text(word->text());
    }
}

// nextIndex counts from 1 while the angle list counts from 0, so part 3 takes entry 2. A part
// without an angle leaves the pointer where it is.
void FourInagesLeft::MovePointer(std::int32_t preIndex, std::int32_t nextIndex) {
    (void)preIndex;
    Engine::SceneObject* pointer = m_pointer.Get();
    if (!pointer || nextIndex < 1 || static_cast<std::size_t>(nextIndex) > m_rotationLis.size())
        return;
    pointer->transform()->set_localEulerAngles(
        {0, 0, static_cast<float>(m_rotationLis[static_cast<std::size_t>(nextIndex) - 1])});
}

void FourInagesLeft::RefreshInfo() {
    RefreshSelectPartInfo();
    RefreshSelectTopInfo();
}

void FourInagesLeft::RefreshSelectPartInfo() {
    FourInagesMgr& mgr = FourInagesMgr::instance();
    m_curPartInfo = mgr.Part(mgr.m_curSelectPart);
    if (FourInagesTips* tips = m_tips.Get())
        tips->m_isSeleclt = false;
    // The selection is cleared before the slots are drawn; drawing then picks the first open empty
    // slot. If there is none, or the part is unknown, it stays at -1.
    mgr.m_curSelectSolt = -1;
    if (!m_curPartInfo)
        return;
    for (int i = 0; i < m_curPartInfo->infos_size() && static_cast<std::size_t>(i) < m_FourSolt.size(); ++i)
        if (FourInagesItem* slot = m_FourSolt[static_cast<std::size_t>(i)].Get())
            slot->SetPartSoltData(m_curPartInfo->infos(i).four_power_id(), m_curPartInfo->part(),
                                  m_curPartInfo->infos(i).position());
}

// Adds one part to the running totals, so the caller must zero them first. Slots whose id has no
// table row add nothing.
void FourInagesLeft::CountAllAttr(const ProtoNetWorkMessage::part_four_power& part) {
    for (const ProtoNetWorkMessage::position_four_power& slot : part.infos())
        if (const FourPowerDef* r = Row(slot.four_power_id())) {
            m_phyAttk += r->m_phy_attack_top;
            m_magAttk += r->m_magic_attack_top;
            m_dowAttk += r->m_dow_attack_top;
            m_phyDef += r->m_phy_defence;
            m_magDef += r->m_magic_defence;
            m_hp += r->m_hp;
        }
}

void FourInagesLeft::RefreshSelectTopInfo() {
    // The totals start from zero on each refresh, or repeated calls would pile up. They cover all
    // parts, not just the selected one: pieces with 100 and 250 hp in two parts show 350.
    m_phyAttk = m_magAttk = m_dowAttk = m_phyDef = m_magDef = m_hp = 0;
    for (const auto& part : FourInagesMgr::instance().m_partInfos)
        CountAllAttr(part);
    std::string first;
    // The first line shows just the attack kind of the player's career; for a career other than 1,
    // 2 or 3 it stays empty, and the three other lines are shown regardless.
    switch (GameHelpers::playerInfo().m_career) {
        case 3:
            first = GameHelpers::Language(1011685) + std::to_string(m_dowAttk);
            break;
        case 2:
            first = GameHelpers::Language(1011681) + std::to_string(m_magAttk);
            break;
        case 1:
            first = GameHelpers::Language(1011678) + std::to_string(m_phyAttk);
            break;
        default:
            break;
    }
    const std::string texts[] = {first, GameHelpers::Language(1011679) + std::to_string(m_phyDef),
                                 GameHelpers::Language(1011682) + std::to_string(m_magDef),
                                 GameHelpers::Language(1011680) + std::to_string(m_hp)};
    for (std::size_t i = 0; i < m_attrs.size() && i < 4; ++i)
        SetText(m_attrs[i], texts[i]);
}

// Marks are all hidden first, so parts that have left the red list lose theirs. Part p uses entry
// p - 1, and the shared mark is on whenever the list is not empty.
void FourInagesLeft::UpdatePartRed() {
    for (const auto& mark : m_PartRedObj)
        Show(mark, false);
    const auto& red = FourInagesMgr::instance().m_redPartList;
    for (std::int32_t p : red)
        if (p >= 1 && static_cast<std::size_t>(p) <= m_PartRedObj.size())
            Show(m_PartRedObj[static_cast<std::size_t>(p) - 1], true);
    Show(m_partRed, !red.empty());
}

void FourInagesLeft::ShowEffect(std::int32_t position) {
    if (position < 1 || static_cast<std::size_t>(position) > m_FourSolt.size())
        return;
    FourInagesItem* slot = m_FourSolt[static_cast<std::size_t>(position) - 1].Get();
    if (!slot)
        return;
    // Switching off before on makes the effect object go through a fresh activation even if it is
    // still showing from an earlier equip.
    Show(slot->m_effect, false);
    Show(slot->m_effect, true);
    m_curEffect = slot->m_effect;
    StartRoutine(HideAfter(m_curEffect));
}

// ---- page root ----

void FourInages::Show() {
    FourInagesMgr::instance().m_curSelectHuanHuaItem = nullptr;
    sceneObject()->set_active(true);
    ChangeState(true);
}

// Switches the whole page between the inlay state (true) and the change state (false). The helper
// is called as ::Show because a plain Show would find the member function of this class.
void FourInages::ChangeState(bool state) {
    isXiangQian = state;
    ::Show(m_tab1_check, state);
    ::Show(m_tab2_check, !state);
    ::Show(m_pointer, state);
    ::Show(m_btn_HC, state);
    ::Show(m_btn_HH, state);
    ::Show(m_btn_FJ, !state);
    ShowComponent(m_fourLeft, state);
    ShowComponent(m_fourHXLeft, !state);
}

void FourInages::OnClickXQ() {
    // The tab flag and the cleared placed item must both be in place before the event, because
    // SetShowItem filters the bag by them.
    ChangeState(true);
    FourInagesMgr::instance().m_curSelectHuanHuaItem = nullptr;
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshRight);
}

void FourInages::OnClickHX() {
    ChangeState(false);
    FourInagesMgr::instance().m_curSelectHuanHuaItem = nullptr;
    UIEM::instance().OnEvent(UIEventEnum::FourInagesRefreshRight);
}

void FourInages::OnClickFJ() {
    // The event's type is spelled out because a bare nullptr would not be deduced as a shared_ptr;
    // listeners receive an empty item. This goes out before the resolve panel is filled.
    UIEM::instance().OnEvent<std::shared_ptr<Item>>(UIEventEnum::FourInagesRefreshHuanXingLeft, nullptr);
    if (FourInagesResolvePanel* panel = m_resolvePanel.Get())
        panel->InitData();
}
