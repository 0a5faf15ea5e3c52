/*
 * Runs the samsara equipment page: it draws the worn pieces, sums their attributes together with
 * the set bonuses, and lets the player pick a piece from the bag for an empty slot. Show leads to
 * InitData, which repaints the slots, rebuilds the three attribute maps and hands each to
 * InitAttrByType for display. A click on a slot goes through EquipCallBack either to the item tips
 * or to the chooser, whose selection Equip sends as a request. The chooser and Equip share
 * m_selectItem, m_selectRow and isRight, so the list has to be opened before Equip can do
 * anything.
 */
#include "growth/samsara/SamsaraEquip.h"

#include <algorithm>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/samsara/SamsaraEquipCompouseWnd.h"
#include "growth/samsara/SamsaraEquipDecompouseWnd.h"
#include "growth/samsara/SamsaraMgr.h"
#include "growth/samsara/UISamsara.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "items/model/eItemType.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/showEquipCanEquip.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<SamsaraEquip> SamsaraEquip::s_class =
    Engine::ClassInfo<SamsaraEquip>("SamsaraEquip")
        .Field("m_Goods", &SamsaraEquip::m_Goods)
        .Field("m_allAttrList", &SamsaraEquip::m_allAttrList)
        .Field("m_curCommboAttrList", &SamsaraEquip::m_curCommboAttrList)
        .Field("m_nextCommboAttrList", &SamsaraEquip::m_nextCommboAttrList)
        .Field("m_kong", &SamsaraEquip::m_kong)
        .Field("m_curCombo", &SamsaraEquip::m_curCombo)
        .Field("m_arrow", &SamsaraEquip::m_arrow)
        .Field("m_nextCombo", &SamsaraEquip::m_nextCombo)
        .Field("m_curLevel", &SamsaraEquip::m_curLevel)
        .Field("m_nextLevel", &SamsaraEquip::m_nextLevel)
        .Field("m_NameValue", &SamsaraEquip::m_NameValue)
        .Field("m_attrTable", &SamsaraEquip::m_attrTable)
        .Field("m_ObjShowEquipPanel", &SamsaraEquip::m_ObjShowEquipPanel)
        .Field("m_closeBtn", &SamsaraEquip::m_closeBtn)
        .Field("m_equipBtn", &SamsaraEquip::m_equipBtn)
        .Field("m_scroll", &SamsaraEquip::m_scroll)
        .Field("m_grid", &SamsaraEquip::m_grid)
        .Field("m_ObjShowEquipObjList", &SamsaraEquip::m_ObjShowEquipObjList)
        .Field("m_ModelTran", &SamsaraEquip::m_ModelTran)
        .Field("m_compouse", &SamsaraEquip::m_compouse)
        .Field("m_decompouse", &SamsaraEquip::m_decompouse)
        .Method("OnClickCompouseBtn", &SamsaraEquip::OnClickCompouseBtn)
        .Method("OnClickDecompouseBtn", &SamsaraEquip::OnClickDecompouseBtn);

namespace {

using UICommon::UICommonMethod;

using WidgetSet::SetActive;

// The parse result is ignored on purpose; v starts at 0 so that it is defined whatever the text
// holds.
std::int32_t Int(std::string_view piece) {
    std::int32_t v = 0;
    TableHelper::TryParseInt32(piece, v);
    return v;
}

// Adds every entry's value to its id, making entries as needed.
void Sum(OrderedMap<std::int32_t, std::int32_t>& map, const std::string& cell) {
    if (cell.empty())
        return;
    // Entries are "id,value" pairs split by semicolons, and repeated ids add up:
    // "6,100;7,150;6,20" on an empty map gives 120 for id 6 and 150 for id 7. An entry without a
    // comma is skipped.
    for (const std::string_view entry : SplitCell(cell, ';')) {
        const auto parts = SplitCell(entry, ',');
        if (parts.size() < 2)
            continue;
        const std::int32_t id = Int(parts[0]);
        // The held value is read before Set changes the map, so the pointer is not used
        // afterwards.
        std::int32_t* held = map.Find(id);
        map.Set(id, (held ? *held : 0) + Int(parts[1]));
    }
}

// Reads without adding an entry, so asking for an absent id gives 0 and does not create a row for
// it later.
std::int32_t At(const OrderedMap<std::int32_t, std::int32_t>& map, std::int32_t id) {
    const std::int32_t* v = map.Find(id);
    return v ? *v : 0;
}

// Null at any step, be it the slot, the child or its sprite, ends in null, so callers only test
// the result.
Engine::UI::Sprite* Child(Engine::SceneObject* slot, const char* name) {
    Engine::Transform* t = slot ? slot->transform()->Find(name) : nullptr;
    return t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr;
}

}  // namespace

void SamsaraEquip::OnCreate() {
    // Both subscriptions are tied to this object and must be removed in OnDestroy with the same
    // member functions, or the hub would call a destroyed page.
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerPanelModelChange, this, &SamsaraEquip::FreshModelChange);
    UIEM::instance().AddEvent(UIEventEnum::SamsaraEquipFresh, this, &SamsaraEquip::FreshData);
}

void SamsaraEquip::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerPanelModelChange, this,
                                 &SamsaraEquip::FreshModelChange);
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraEquipFresh, this, &SamsaraEquip::FreshData);
    m_character.Clear();
}

void SamsaraEquip::OnStart() {
    if (Engine::UI::Label* name = m_NameValue.Get())
        name->set_text(GameHelpers::playerData().m_info.m_name);
    // The slots share one handler, which works out the slot number from the clicked object's name.
    for (const auto& slot : m_Goods)
        UICommonMethod::SetUiEventListenerClick(slot.Get(),
                                                [this](Engine::SceneObject* s) { EquipCallBack(s); });
    UICommonMethod::SetUiEventListenerClick(m_closeBtn.Get(),
                                            [this](Engine::SceneObject*) { HideChooser(); });
    UICommonMethod::SetUiEventListenerClick(m_equipBtn.Get(), [this](Engine::SceneObject*) { Equip(); });
}

Engine::Transform* SamsaraEquip::ModelParent() const {
    Engine::SceneObject* node = m_ModelTran.Get();
    return node ? node->transform() : nullptr;
}

void SamsaraEquip::OnEnable() {
    // The model copy is made only when none exists yet, so switching the page off and on does not
    // build it again. A changed model is handled by FreshModelChange.
    if (!m_character.copy())
        m_character.OnPageEnabled(ModelParent(), this);
    HideChooser();
}

void SamsaraEquip::OnDisable() {
    if (SamsaraEquipCompouseWnd* compose = m_compouse.Get())
        compose->sceneObject()->set_active(false);
}

void SamsaraEquip::HideChooser() {
    SetActive(m_ObjShowEquipPanel, false);
}

void SamsaraEquip::Show() {
    HideChooser();
    sceneObject()->set_active(true);
    InitData();
}

void SamsaraEquip::FreshModelChange() {
    // A model change matters only while the samsara window exists; otherwise no copy is built.
    if (UIManager::instance().GetUI<UISamsara>())
        m_character.Make(ModelParent(), this);
}

void SamsaraEquip::InitSamsaraEquip() {
    const PlayerData& player = GameHelpers::playerData();
    // Slot numbers start at 1 and the list at 0, so slot n is drawn by m_Goods[n - 1]. The second
    // bound keeps a layout with fewer than kSlots entries from being read past its end.
    for (int n = 1; n <= kSlots && n <= static_cast<int>(m_Goods.size()); ++n) {
        Engine::SceneObject* slot = m_Goods[static_cast<std::size_t>(n - 1)].Get();
        if (!slot)
            continue;
        // The add mark is cleared first and comes back only for an empty slot that the bag can
        // fill, so a mark from the previous state cannot linger.
        Engine::Transform* add = slot->transform()->Find("Add");
        if (add)
            add->sceneObject()->set_active(false);
        Engine::UI::Sprite* good = Child(slot, "good");
        Engine::UI::Sprite* que = Child(slot, "que");
        const ProtoNetWorkMessage::item_info* worn = player.GetSamsaraEquipMent(n);
        // A worn item without a table row also gives null here, and the slot is then drawn as
        // empty.
        const ItemDef* def = worn ? ItemDefManagerInstance::instance().GetDataByID(worn->item_id()) : nullptr;
        // The slot's part name gives way to the piece worn there, whose picture reads its own name.
        if (Engine::Transform* part = slot->transform()->Find("Part"))
            part->sceneObject()->set_active(!def);
        if (def) {
            if (good)
                good->set_spriteName(def->m_bagicon);
            if (que)
                que->set_spriteName(GameHelpers::instance().GetQualityIconName(def->m_quality));
        } else {
            if (good)
                good->set_spriteName("");
            if (que)
                que->set_spriteName("");
            if (add && player.m_items.BagHaveSamsaraEquipCanEquip(SlotKind(n)))
                add->sceneObject()->set_active(true);
        }
    }
}

// The rows are reset even when the block is being shown, so this has to run before
// InitAttrByType(2) fills them.
void SamsaraEquip::SetCurGMState(bool show) {
    SetActive(m_kong, show);
    SetActive(m_curCombo, show);
    if (Engine::UI::Label* l = m_curLevel.Get())
        l->sceneObject()->set_active(show);
    for (const auto& row : m_curCommboAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
}

// Does the same for the next set bonus, and must likewise come before InitAttrByType(3).
void SamsaraEquip::SetNextGMState(bool show) {
    SetActive(m_arrow, show);
    SetActive(m_nextCombo, show);
    if (Engine::UI::Label* l = m_nextLevel.Get())
        l->sceneObject()->set_active(show);
    for (const auto& row : m_nextCommboAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
}

// The order matters throughout: seed the maps, sum into them, remove what the career does not use,
// reset the rows, then fill them. The maps are cleared on each call, so repeated refreshes do not
// add up.
void SamsaraEquip::InitData() {
    InitSamsaraEquip();
    m_defaultAttrId = {6, 7, 8, 9, 10, 11, 2, 12, 13, 36, 22, 21};
    m_allAttrDic.Clear();
    // Seeding with 0 gives these attributes an entry even when no worn piece grants them.
    for (const std::int32_t id : m_defaultAttrId)
        m_allAttrDic.Set(id, 0);
    SamsaraMgr& mgr = SamsaraMgr::instance();
    const auto& pieces = SamsaraEquipmentDefManagerInstance::instance();
    std::string worn;
    // The additions of all worn pieces are joined with semicolons into one cell that Sum can read
    // in a single pass. An empty addition leaves at most an empty entry, which Sum skips.
    for (const std::int32_t id : GameHelpers::playerData().GetLunHuiEuipedIdListByType())
        if (const SamsaraEquipmentDef* row = pieces.GetDataByID(id))
            worn += (worn.empty() ? "" : ";") + std::string(row->m_addition);
    const auto& combos = mgr.GetSamsaraComboDefDic();
    // Key 1 holds the set bonus in force and key 2 the one after it. Either may be absent, and a
    // row with an empty addition is treated like an absent one.
    const auto curIt = combos.find(1);
    const auto nextIt = combos.find(2);
    const SamsaraEquipmentComboDef* cur = curIt != combos.end() ? curIt->second : nullptr;
    const SamsaraEquipmentComboDef* next = nextIt != combos.end() ? nextIt->second : nullptr;
    const std::string curStr = cur ? std::string(cur->m_addition) : std::string();
    const std::string nextStr = next ? std::string(next->m_addition) : std::string();
    m_curGMAttrDic.Clear();
    m_nextGMAttrDic.Clear();
    Sum(m_allAttrDic, worn);
    SetCurGMState(!curStr.empty());
    Sum(m_curGMAttrDic, curStr);
    SetNextGMState(!nextStr.empty());
    Sum(m_nextGMAttrDic, nextStr);
    // Attack ids come in pairs: 6 and 7, 8 and 9, 10 and 11. Careers 1, 2 and 3 keep the first,
    // second and third pair and drop the other two; with any other career nothing is dropped.
    switch (GameHelpers::playerData().m_info.m_career) {
        case 1:
            m_NoContainsIds = {8, 9, 10, 11};
            break;
        case 2:
            m_NoContainsIds = {6, 7, 10, 11};
            break;
        case 3:
            m_NoContainsIds = {6, 7, 8, 9};
            break;
        default:
            m_NoContainsIds.clear();
            break;
    }
    // This has to follow the Sum calls, since Sum would create a removed id again.
    for (const std::int32_t id : m_NoContainsIds) {
        m_allAttrDic.Remove(id);
        m_curGMAttrDic.Remove(id);
        m_nextGMAttrDic.Remove(id);
    }
    // InitAttrByType touches only as many rows as it needs, so rows left from a longer list must
    // be emptied first.
    for (const auto& row : m_allAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
    InitAttrByType(1);
    const std::string text = GameHelpers::Language(1011318);
    // A non-empty string proves that the row pointer is set, which is why cur, and next further
    // down, are used without a null test.
    if (!curStr.empty()) {
        InitAttrByType(2);
        if (Engine::UI::Label* l = m_curLevel.Get())
            l->set_text(Format(text, cur->m_level, mgr.m_levelSum, cur->m_level));
    }
    if (!nextStr.empty()) {
        InitAttrByType(3);
        if (Engine::UI::Label* l = m_nextLevel.Get())
            l->set_text(Format(text, next->m_level, mgr.m_levelSum, next->m_level));
    }
    if (Engine::UI::Table* table = m_attrTable.Get())
        table->Reposition();
}

// Type 1 shows the overall totals, type 2 the current set bonus, and any other type the next one.
// Each reads its own map and fills its own list of rows.
void SamsaraEquip::InitAttrByType(int type) {
    OrderedMap<std::int32_t, std::int32_t> shown;
    const OrderedMap<std::int32_t, std::int32_t>* from = &shown;
    std::vector<Engine::Ref<BaAttrItem>>* rows = &m_allAttrList;
    if (type == 1) {
        // The set bonus is added in a temporary map, so m_allAttrDic keeps only the share of the
        // pieces: 120 from pieces and 30 from the set shows 150.
        for (const auto& [id, value] : m_allAttrDic)
            shown.Set(id, value + At(m_curGMAttrDic, id));
    } else if (type == 2) {
        from = &m_curGMAttrDic;
        rows = &m_curCommboAttrList;
    } else {
        from = &m_nextGMAttrDic;
        rows = &m_nextCommboAttrList;
    }
    std::size_t index = 0;
    // Each call uses up one row, even if that entry is null, so later attributes keep their
    // places. Once the list runs out it gives null and the remaining attributes are not drawn.
    const auto row = [&]() -> BaAttrItem* {
        BaAttrItem* r = index < rows->size() ? (*rows)[index].Get() : nullptr;
        ++index;
        return r;
    };
    for (const auto& [id, value] : *from) {
        // An even attack id holds the lower bound and the id after it the upper one, and both
        // share a row: 6 with 120 and 7 with 180 are passed as 120 and 180.
        if (id == 6 || id == 8 || id == 10) {
            const int text = id == 6 ? 302000017 : id == 8 ? 1011372 : 1011566;
            if (BaAttrItem* r = row())
                r->InitAttr(GameHelpers::Language(text) + ":", value, At(*from, id + 1), "");
            continue;
        }
        // The upper bounds were already drawn with their partners, so they must not take rows of
        // their own.
        if (id == 7 || id == 9 || id == 11)
            continue;
        std::string name = id == 17   ? GameHelpers::Language(1011302)
                           : id == 21 ? GameHelpers::Language(1011529)
                           : id == 22 ? GameHelpers::Language(1011181)
                                      : GameHelpers::instance().GetAttributeStringByType(id);
        const std::string sign = id == 37 ? "+" : id == 38 ? "-" : "";
        if (BaAttrItem* r = row())
            r->InitAttr(name + ":", value, -1, sign);
    }
}

void SamsaraEquip::EquipCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    int n = 0;
    // The slot is matched by object name, so the names in m_Goods must differ. With two alike the
    // later one would win, as the loop runs to the end.
    for (std::size_t i = 0; i < m_Goods.size(); ++i)
        if (Engine::SceneObject* slot = m_Goods[i].Get(); slot && slot->name() == sender->name())
            n = static_cast<int>(i) + 1;
    if (n == 0)
        return;
    m_clickSlot = n;
    const ProtoNetWorkMessage::item_info* worn = GameHelpers::playerData().GetSamsaraEquipMent(n);
    // An empty slot opens the chooser, while a filled one goes on to the tips with the take-off
    // type.
    if (!worn) {
        ShowCanEquipList(n);
        return;
    }
    // The tips get a new item built from the worn record's id, item id and a count of 1, with the
    // slot number set on it, so the player's own record is not handed out.
    ProtoNetWorkMessage::item_info record;
    record.set_id(worn->id());
    record.set_item_id(worn->item_id());
    record.set_count(1);
    auto item = std::make_shared<Item>(record);
    item->set_Equipment(n);
    if (UIGoodsTips* tips =
            UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_LunHuiEQUIPTAKEOFF, item, false);
}

void SamsaraEquip::ShowCanEquipList(int slot) {
    // Remembers that slot 9 or 10 was clicked. Equip needs this, because a piece's table place is
    // only 8 or 4 for these slots.
    isRight = slot == 9 || slot == 10;
    const int kind = SlotKind(slot);
    const ItemManager& bag = GameHelpers::playerData().m_items;
    if (!bag.BagHaveSamsaraEquipCanEquip(kind))
        return;
    std::vector<std::shared_ptr<Item>> list = bag.GetBagSamsaraEquipMentCanEquip(kind);
    // This also removes null entries, which lets the sort below dereference its items without a
    // test.
    std::erase_if(list, [](const auto& i) { return !i || i->ItemType() != eItemType::LunHui_EQUIP; });
    if (list.empty())
        return;
    // The highest fighting value comes first, and equal pieces keep the order the bag gave them.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->Fighting() > b->Fighting(); });
    SetActive(m_ObjShowEquipPanel, true);
    // Rows are reused between openings, so they are all hidden first; otherwise a shorter list
    // would leave old pieces on screen.
    for (const auto& row : m_ObjShowEquipObjList)
        if (showEquipCanEquip* r = row.Get())
            r->Hide();
    m_selectRow = nullptr;
    m_selectItem.reset();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // When there are more pieces than rows, the first row is cloned: five pieces and three
        // rows add two clones, which stay for later openings. A new clone lands exactly at index i
        // because the list grows by one per step, and the loop stops if cloning fails.
        if (i >= m_ObjShowEquipObjList.size()) {
            showEquipCanEquip* first =
                m_ObjShowEquipObjList.empty() ? nullptr : m_ObjShowEquipObjList[0].Get();
            showEquipCanEquip* clone = first ? UICommonMethod::CreateNewComponent(first) : nullptr;
            if (!clone)
                break;
            m_ObjShowEquipObjList.emplace_back(clone);
        }
        showEquipCanEquip* row = m_ObjShowEquipObjList[i].Get();
        if (!row)
            continue;
        row->sceneObject()->set_active(true);
        row->Ref(list[i], i == 0, [this](showEquipCanEquip* picked) { SetSelectItem(picked); });
        // The strongest piece is selected from the start, so Equip works without a click in the
        // list.
        if (i == 0) {
            m_selectRow = row;
            m_selectItem = list[0];
            row->SetSelect();
        }
    }
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
}

void SamsaraEquip::SetSelectItem(showEquipCanEquip* row) {
    // The old row is deselected before the new one is selected, so clicking the same row again
    // leaves it selected. A null row just clears the selection.
    if (m_selectRow)
        m_selectRow->SetOutSelect();
    m_selectRow = row;
    m_selectItem = row ? row->m_Item : nullptr;
    if (row)
        row->SetSelect();
}

void SamsaraEquip::Equip() {
    if (!m_selectItem)
        return;
    const SamsaraEquipmentDef* row =
        SamsaraEquipmentDefManagerInstance::instance().GetDataByID(m_selectItem->ItemID());
    if (!row)
        return;
    SamsaraMgr& mgr = SamsaraMgr::instance();
    // Level and star are packed into one number to compare them with the player's: level 3 with
    // star 5 needs 3005. Below that the player gets a message and the chooser stays open.
    if (mgr.m_curSamsaraLhId < row->m_level * 1000 + row->m_star) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(885829), row->m_level, row->m_star));
        return;
    }
    int part = row->m_place;
    // The table gives only the first slot of a pair, so a right-hand click turns place 8 into 9
    // and place 4 into 10. The flag is cleared once used.
    if (part == 8 && isRight) {
        part = 9;
        isRight = false;
    } else if (part == 4 && isRight) {
        part = 10;
        isRight = false;
    }
    // The request carries the item id, the piece's own id and its bag position as well as the
    // slot. It is built before the chooser closes.
    mgr.ReqEquipOn(m_selectItem->ItemID(), m_selectItem->ID(), m_selectItem->PackagePos(), part);
    HideChooser();
}

// Registered by name in s_class, as is OnClickDecompouseBtn, since OnStart attaches no handler for
// either. Without the window in the layout a click does nothing.
void SamsaraEquip::OnClickCompouseBtn() {
    if (SamsaraEquipCompouseWnd* compose = m_compouse.Get())
        compose->InitData();
}

void SamsaraEquip::OnClickDecompouseBtn() {
    if (SamsaraEquipDecompouseWnd* decompose = m_decompouse.Get())
        decompose->InitData();
}
