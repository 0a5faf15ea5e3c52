/*
 * Draws the player's own suit page and handles clicks on its slots. Show, a tab click and the
 * refresh event end in InitData, which redraws from the player data: InitBaEquip fills the slots,
 * SumStr collects the attribute strings and combo rows, and InitAttrByType writes the lists once
 * the career filter has run. A click on an empty slot leads to ShowCanEquipList, then
 * SetSelectItem and Equip, which share the selected item and isRight. Equip only sends a request
 * and changes no worn data here; the page is redrawn when the refresh event arrives.
 */
#include "growth/basuit/UIBaEquipWnd.h"

#include <algorithm>
#include <string>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/basuit/BaAttrRows.h"
#include "growth/basuit/BaEquipMgr.h"
#include "growth/basuit/UiBaEquipCompouseWnd.h"
#include "growth/basuit/UiBaEquipDecompouseWnd.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/fashion/FashionAttrRows.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/store/ItemManager.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/showEquipCanEquip.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIBaEquipWnd> UIBaEquipWnd::s_class =
    Engine::ClassInfo<UIBaEquipWnd>("UIBaEquipWnd")
        .Field("m_hcRed", &UIBaEquipWnd::m_hcRed)
        .Field("m_NameValue", &UIBaEquipWnd::m_NameValue)
        .Field("m_ModelTran", &UIBaEquipWnd::m_ModelTran)
        .Field("m_Goods", &UIBaEquipWnd::m_Goods)
        .Field("m_attrTable", &UIBaEquipWnd::m_attrTable)
        .Field("m_allAttrList", &UIBaEquipWnd::m_allAttrList)
        .Field("m_kong", &UIBaEquipWnd::m_kong)
        .Field("m_curCombo", &UIBaEquipWnd::m_curCombo)
        .Field("m_curLevel", &UIBaEquipWnd::m_curLevel)
        .Field("m_curCommboAttrList", &UIBaEquipWnd::m_curCommboAttrList)
        .Field("m_arrow", &UIBaEquipWnd::m_arrow)
        .Field("m_nextCombo", &UIBaEquipWnd::m_nextCombo)
        .Field("m_nextLevel", &UIBaEquipWnd::m_nextLevel)
        .Field("m_nextCommboAttrList", &UIBaEquipWnd::m_nextCommboAttrList)
        .Field("m_ObjShowEquipPanel", &UIBaEquipWnd::m_ObjShowEquipPanel)
        .Field("m_ObjShowEquipCloseBtn", &UIBaEquipWnd::m_ObjShowEquipCloseBtn)
        .Field("m_ObjShowEquipBtn", &UIBaEquipWnd::m_ObjShowEquipBtn)
        .Field("m_ScrollViewShowEquip", &UIBaEquipWnd::m_ScrollViewShowEquip)
        .Field("m_GridShowEquip", &UIBaEquipWnd::m_GridShowEquip)
        .Field("m_ObjShowEquipObj", &UIBaEquipWnd::m_ObjShowEquipObj)
        .Field("m_ObjShowEquipObjList", &UIBaEquipWnd::m_ObjShowEquipObjList)
        .Field("m_compouseWnd", &UIBaEquipWnd::m_compouseWnd)
        .Field("m_decompouseWnd", &UIBaEquipWnd::m_decompouseWnd)
        .Field("m_tabs", &UIBaEquipWnd::m_tabs)
        .Method("OnClickCompouseBtn", &UIBaEquipWnd::OnClickCompouseBtn)
        .Method("OnClickDecompouseBtn", &UIBaEquipWnd::OnClickDecompouseBtn)
        .Method("CloseShowEquip", &UIBaEquipWnd::CloseShowEquip)
        .Method("Equip", &UIBaEquipWnd::Equip);

namespace {

using WidgetSet::SetActive;

void SetSprite(Engine::Transform* slot, const char* child, const std::string& name) {
    Engine::Transform* t = slot ? slot->Find(child) : nullptr;
    if (auto* s = t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr)
        s->set_spriteName(name);
}

Engine::SceneObject* Child(Engine::Transform* slot, const char* child) {
    Engine::Transform* t = slot ? slot->Find(child) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// Fills `into` with the entries of an attribute string, each id once (the combo strings).
void Insert(OrderedMap<std::int32_t, std::int32_t>& into, const std::string& text) {
    // The text is summed in a scratch map first, so an id that `into` already holds keeps its
    // value.
    FashionAttrRows::Sums sums;
    FashionAttrRows::Sum(sums, text);
    for (const auto& [id, value] : sums)
        if (!into.Find(id))
            into.Set(id, value);
}

// Joins with ';' only between non-empty parts, so a piece without one of its additions leaves no
// stray separator in the string that Sum reads later.
void Append(std::string& to, std::string_view more) {
    if (more.empty())
        return;
    if (!to.empty())
        to += ";";
    to += more;
}

// The pair slots take their part's pieces: slot 9 the part-8 ones, slot 10 the part-4 ones.
std::int32_t PartOfSlot(std::int32_t slot) {
    return slot == 9 ? 8 : slot == 10 ? 4 : slot;
}

// Writes only the rows that Walk names and does not clear the others, so callers must reset the
// list beforehand. Entries beyond the last row are dropped.
void FillRows(const UIBaEquipWnd::Rows& rows, const OrderedMap<std::int32_t, std::int32_t>& values) {
    BaAttrRows::Walk(
        values, [&](std::size_t row, const std::string& name, int bottom, int top, const std::string& sign) {
            if (BaAttrItem* r = row < rows.size() ? rows[row].Get() : nullptr)
                r->InitAttr(name, bottom, top, sign);
        });
}

}  // namespace

void UIBaEquipWnd::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    // Both callbacks capture a bare this and must be removed in OnDestroy with the same event and
    // owner.
    hub.AddEvent<>(UIEventEnum::BaEuipFreshShow, this, nullptr, [this] { FreshData(); });
    hub.AddEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr, [this] { FreshModelChange(); });
}

void UIBaEquipWnd::OnStart() {
    // The click handlers keep a Ref and fetch the page at click time, so a click does nothing once
    // the Ref yields null.
    Engine::Ref<UIBaEquipWnd> self(this);
    for (const auto& slot : m_Goods)
        if (Engine::Transform* t = slot.Get())
            Engine::UI::EventListener::Get(t->sceneObject())->onClick = [self](Engine::SceneObject* s) {
                if (UIBaEquipWnd* page = self.Get())
                    page->EquipCallBack(s);
            };
    for (const auto& tab : m_tabs)
        if (Engine::SceneObject* t = tab.Get())
            Engine::UI::EventListener::Get(t)->onClick = [self](Engine::SceneObject* s) {
                if (UIBaEquipWnd* page = self.Get())
                    page->OnClickTaoZhuangItem(s);
            };
    if (Engine::UI::Label* name = m_NameValue.Get())
        name->set_text(GameHelpers::playerInfo().m_name);
}

void UIBaEquipWnd::OnEnable() {
    // OnDisable leaves the model copy alone, so hiding and showing the page again reuses it; only
    // FreshModelChange forces a new one.
    if (!m_character.copy())
        m_character.Make(m_ModelTran.Get(), this);
}

void UIBaEquipWnd::OnDisable() {
    if (UiBaEquipCompouseWnd* compose = m_compouseWnd.Get())
        compose->sceneObject()->set_active(false);
}

void UIBaEquipWnd::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::BaEuipFreshShow, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr);
    m_character.Clear();
}

void UIBaEquipWnd::Show() {
    sceneObject()->set_active(true);
    InitData(m_curBaType == -1 ? 1 : m_curBaType);
}

void UIBaEquipWnd::FreshData() {
    InitData(m_curBaType == -1 ? 1 : m_curBaType);
}

// A tab's object name is its suit type in digits: a tab named 2 opens type 2, and a name that does
// not parse is ignored. InitData compares the same names to pick the highlighted tab, so renaming
// a tab object breaks both.
void UIBaEquipWnd::OnClickTaoZhuangItem(Engine::SceneObject* tab) {
    std::int32_t type = 0;
    if (tab && TableHelper::TryParseInt32(tab->name(), type))
        InitData(type);
}

void UIBaEquipWnd::InitData(std::int32_t type) {
    m_curBaType = type;
    // Stored before SumStr runs, since the combo query made there passes no type to the manager.
    BaEquipMgr::instance().m_curBaEquipType = type;
    // The chosen set's tab wears the chosen tab's face, the others the plain one.
    for (const auto& tab : m_tabs)
        if (Engine::SceneObject* t = tab.Get())
            if (auto* face = t->GetComponent<Engine::UI::Sprite>())
                face->set_spriteName(t->name() == std::to_string(type) ? "ui_common_tab_01"
                                                                       : "ui_common_tab_02");
    InitBaEquip(type);
    m_allAttrDic.Clear();
    // The default attributes start at zero before the sums are added, so they are present even
    // when nothing worn grants them.
    for (std::int32_t id : m_defaultAttrId)
        m_allAttrDic.Set(id, 0);
    SumStr(type);
    m_curGMAttrDic.Clear();
    m_nextGMAttrDic.Clear();
    FashionAttrRows::Sum(m_allAttrDic, m_allAttrStr);
    // This also resets the bonus rows, so it has to come before InitAttrByType fills them; the
    // same holds for SetNextGMState.
    SetCurGMState(!m_curGmAttrStr.empty());
    Insert(m_curGMAttrDic, m_curGmAttrStr);
    SetNextGMState(!m_nextGmAttrStr.empty());
    Insert(m_nextGMAttrDic, m_nextGmAttrStr);
    m_NoContainsIds = FashionAttrRows::NoContainsIds(GameHelpers::playerInfo().m_career);
    // Attributes excluded for the player's career are removed from all three maps before any rows
    // are filled, because InitAttrByType reads these maps directly.
    for (std::int32_t id : m_NoContainsIds) {
        m_allAttrDic.Remove(id);
        m_curGMAttrDic.Remove(id);
        m_nextGMAttrDic.Remove(id);
    }
    for (const auto& row : m_allAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
    InitAttrByType(1);
    // The sum belongs to the manager and is read only after SumStr has queried the combos. Both
    // labels show it against the level of their own combo row.
    const std::int32_t sum = BaEquipMgr::instance().m_levelSum;
    if (!m_curGmAttrStr.empty() && m_curBaComBo) {
        InitAttrByType(2);
        if (Engine::UI::Label* l = m_curLevel.Get())
            l->set_text(
                Format(GameHelpers::Language(1011318), m_curBaComBo->m_level, sum, m_curBaComBo->m_level));
    }
    if (!m_nextGmAttrStr.empty() && m_nextBaComBo) {
        InitAttrByType(3);
        if (Engine::UI::Label* l = m_nextLevel.Get())
            l->set_text(
                Format(GameHelpers::Language(1011318), m_nextBaComBo->m_level, sum, m_nextBaComBo->m_level));
    }
    if (Engine::UI::Table* table = m_attrTable.Get())
        table->set_repositionNow(true);
}

// Slot numbers start at 1 while m_Goods starts at 0. The loop stops at the smaller of kSlots and
// the list size, so a layout with fewer slots is accepted. A worn id without an item definition is
// drawn as an empty slot.
void UIBaEquipWnd::InitBaEquip(std::int32_t type) {
    const PlayerData& player = GameHelpers::playerData();
    for (std::int32_t n = 1; n <= kSlots && n <= static_cast<std::int32_t>(m_Goods.size()); ++n) {
        Engine::Transform* slot = m_Goods[static_cast<std::size_t>(n - 1)].Get();
        SetActive(Child(slot, "Add"), false);
        const ProtoNetWorkMessage::item_info* worn = player.GetBaEquipMent(type, n);
        const ItemDef* def = worn ? ItemDefManagerInstance::instance().GetDataByID(worn->item_id()) : nullptr;
        if (def) {
            SetSprite(slot, "good", std::string(def->m_bagicon.view()));
            SetSprite(slot, "que", GameHelpers::instance().GetQualityIconName(def->m_quality));
            continue;
        }
        SetSprite(slot, "good", {});
        SetSprite(slot, "que", {});
        // The add mark appears only on an empty slot that the bag can fill. Slots 9 and 10 ask for
        // parts 8 and 4, so a spare part-8 piece marks slot 9 as well as slot 8 when both are
        // empty.
        SetActive(Child(slot, "Add"), player.m_items.BagHaveBaEquipCanEquip(type, PartOfSlot(n)));
    }
}

// Clears the previous results first, because an empty string or a null combo row is how InitData
// knows that a bonus section has nothing to show.
void UIBaEquipWnd::SumStr(std::int32_t type) {
    m_allAttrStr.clear();
    m_curGmAttrStr.clear();
    m_nextGmAttrStr.clear();
    m_curBaComBo = nullptr;
    m_nextBaComBo = nullptr;
    for (std::int32_t id : GameHelpers::playerData().GetBaEuipedIdListByType(type)) {
        const BaEquipmentDef* row = BaEquipmentDefManagerInstance::instance().GetDataByID(id);
        if (!row)
            continue;  // the manager's look-up below logs it
        Append(m_allAttrStr, row->m_addition.view());
        Append(m_allAttrStr, row->m_godAddition.view());
    }
    const auto& combos = BaEquipMgr::instance().GetBaComboDefDic();
    // Key 1 holds the combo in force and key 2 the next one. Either may be missing or null, and
    // then its string stays empty and its section is hidden.
    if (const auto it = combos.find(1); it != combos.end() && it->second) {
        m_curBaComBo = it->second;
        m_curGmAttrStr = std::string(m_curBaComBo->m_addition.view());
    }
    if (const auto it = combos.find(2); it != combos.end() && it->second) {
        m_nextBaComBo = it->second;
        m_nextGmAttrStr = std::string(m_nextBaComBo->m_addition.view());
    }
}

void UIBaEquipWnd::SetCurGMState(bool show) {
    SetActive(m_kong.Get(), show);
    SetActive(m_curCombo.Get(), show);
    if (Engine::UI::Label* l = m_curLevel.Get())
        l->sceneObject()->set_active(show);
    for (const auto& row : m_curCommboAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
}

void UIBaEquipWnd::SetNextGMState(bool show) {
    SetActive(m_arrow.Get(), show);
    SetActive(m_nextCombo.Get(), show);
    if (Engine::UI::Label* l = m_nextLevel.Get())
        l->sceneObject()->set_active(show);
    for (const auto& row : m_nextCommboAttrList)
        if (BaAttrItem* r = row.Get())
            r->Reset();
}

// Kind 1 writes the totals, 2 the bonus in force and any other value the next bonus. Kind 1 also
// reads m_curGMAttrDic, so that map must be filled and filtered before the first call.
void UIBaEquipWnd::InitAttrByType(int kind) {
    typeValDic.Clear();
    if (kind == 1) {
        for (const auto& [id, value] : m_allAttrDic) {
            // A worn value of 300 with a bonus of 50 is shown as 350. Only ids in m_allAttrDic get
            // a total; an id that occurs just in the bonus stays in the bonus list.
            const std::int32_t* bonus = m_curGMAttrDic.Find(id);
            typeValDic.Set(id, value + (bonus ? *bonus : 0));
        }
        FillRows(m_allAttrList, typeValDic);
    } else if (kind == 2) {
        typeValDic = m_curGMAttrDic;
        FillRows(m_curCommboAttrList, typeValDic);
    } else {
        typeValDic = m_nextGMAttrDic;
        FillRows(m_nextCommboAttrList, typeValDic);
    }
}

// The slot is found by object name and the first match wins, so slot names must be distinct. An
// empty slot offers pieces from the bag, and a filled one opens the tips in take-off mode.
void UIBaEquipWnd::EquipCallBack(Engine::SceneObject* sender) {
    if (!sender)
        return;
    for (std::size_t i = 0; i < m_Goods.size(); ++i) {
        Engine::Transform* slot = m_Goods[i].Get();
        if (!slot || slot->sceneObject()->name() != sender->name())
            continue;
        const std::int32_t n = static_cast<std::int32_t>(i) + 1;
        tempPart = n;
        const std::int32_t type = m_curBaType == -1 ? 1 : m_curBaType;
        const ProtoNetWorkMessage::item_info* worn = GameHelpers::playerData().GetBaEquipMent(type, n);
        if (!worn) {
            ShowCanEquipList(n);
            return;
        }
        // The tips get a fresh item that carries the worn piece's own id as well as its item id,
        // so it stands for that very piece. set_Equipment records the clicked slot, 9 for slot 9,
        // not the part 8 that PartOfSlot gives.
        ProtoNetWorkMessage::item_info record;
        record.set_item_id(worn->item_id());
        record.set_id(worn->id());
        record.set_count(1);
        auto item = std::make_shared<Item>(record);
        item->set_Equipment(n);
        if (UIGoodsTips* tips =
                UIManager::instance().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->ShowGoodsTips(eShowGoodTipsType::SHOW_BAEQUIPTAKEOFF, item, false);
        return;
    }
}

void UIBaEquipWnd::ShowCanEquipList(std::int32_t slot) {
    // Kept for Equip: the list is built by part number, so this flag is the only record that the
    // click came from slot 9 or 10 and not from 8 or 4.
    isRight = slot == 9 || slot == 10;
    const std::int32_t part = PartOfSlot(slot);
    const ItemManager& bag = GameHelpers::playerData().m_items;
    if (!bag.BagHaveBaEquipCanEquip(m_curBaType == -1 ? 1 : m_curBaType, part))
        return;
    std::vector<std::shared_ptr<Item>> items = bag.GetBagBaEquipMentCanEquip(part);
    if (items.empty())
        return;
    // The strongest piece comes first and is selected below; pieces of equal strength keep the
    // order the bag returned.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Fighting() > b->Fighting(); });
    SetActive(m_ObjShowEquipPanel.Get(), true);
    // Rows are reused between openings, so a shorter list would still show old pieces at its end
    // without this.
    for (const auto& row : m_ObjShowEquipObjList)
        if (showEquipCanEquip* r = row.Get())
            r->Hide();
    Engine::Ref<UIBaEquipWnd> self(this);
    auto select = [self](showEquipCanEquip* row) {
        if (UIBaEquipWnd* page = self.Get())
            page->SetSelectItem(row);
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        // With five pieces and three rows, rows 0 to 2 are reused and two more are cloned,
        // appended to the list and so available next time. Indexing is needed here because the
        // list grows inside the loop.
        showEquipCanEquip* row = k < m_ObjShowEquipObjList.size() ? m_ObjShowEquipObjList[k].Get() : nullptr;
        if (!row) {
            // m_ObjShowEquipObj is both the selected row and the template for clones; the first
            // listed row stands in when it is empty. If no usable clone results, the remaining
            // pieces are left out.
            showEquipCanEquip* source = m_ObjShowEquipObj.Get();
            if (!source && !m_ObjShowEquipObjList.empty())
                source = m_ObjShowEquipObjList.front().Get();
            Engine::SceneObject* clone = source ? Engine::SceneObject::Instantiate(
                                                      *source->sceneObject(), source->transform()->parent())
                                                : nullptr;
            row = clone ? clone->GetComponent<showEquipCanEquip>() : nullptr;
            if (!row)
                break;
            m_ObjShowEquipObjList.emplace_back(row);
            row->Ref(items[k], false, select);
            continue;
        }
        row->Ref(items[k], k == 0, select);
        if (k == 0) {
            m_ShowEquipSelectItme = items[k];
            m_ObjShowEquipObj = Engine::Ref<showEquipCanEquip>(row);
            row->SetSelect();
        }
    }
    if (Engine::UI::ScrollView* scroll = m_ScrollViewShowEquip.Get())
        scroll->ResetPosition();
    if (Engine::UI::Grid* grid = m_GridShowEquip.Get())
        grid->set_repositionNow(true);
}

void UIBaEquipWnd::SetSelectItem(showEquipCanEquip* row) {
    // The old row is deselected before the new one is selected. In the opposite order, clicking
    // the row already selected would leave it unselected.
    if (showEquipCanEquip* current = m_ObjShowEquipObj.Get())
        current->SetOutSelect();
    if (!row)
        return;
    m_ShowEquipSelectItme = row->m_Item;
    m_ObjShowEquipObj = Engine::Ref<showEquipCanEquip>(row);
    row->SetSelect();
}

void UIBaEquipWnd::Equip() {
    const std::shared_ptr<Item> item = m_ShowEquipSelectItme;
    if (!item)
        return;
    // A level that is too low only posts a message. The panel stays open and isRight is kept, so
    // another piece can still be chosen for the same slot.
    if (GameHelpers::playerData().m_info.m_level < item->UseLevel()) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                 Format(GameHelpers::Language(1011552), item->UseLevel()));
        return;
    }
    // Undoes PartOfSlot for the pair slots. After a click on slot 10 the list holds part-4 pieces,
    // and a piece with position 4 is sent to 10; after a click on slot 4 it stays 4.
    equipPos = item->Equipment();
    if (isRight && equipPos == 8)
        equipPos = 9;
    else if (isRight && equipPos == 4)
        equipPos = 10;
    isRight = false;
    BaEquipMgr::instance().ReqEquipOn(item->ItemID(), item->ID(), item->PackagePos(), equipPos);
    SetActive(m_ObjShowEquipPanel.Get(), false);
}

void UIBaEquipWnd::CloseShowEquip() {
    SetActive(m_ObjShowEquipPanel.Get(), false);
}

void UIBaEquipWnd::OnClickCompouseBtn() {
    if (UiBaEquipCompouseWnd* compose = m_compouseWnd.Get())
        compose->InitData();
}

void UIBaEquipWnd::OnClickDecompouseBtn() {
    if (UiBaEquipDecompouseWnd* decompose = m_decompouseWnd.Get())
        decompose->InitData();
}

// The model is rebuilt even if a copy exists, because its looks have changed, but only while the
// character window is active in the scene.
void UIBaEquipWnd::FreshModelChange() {
    auto* window = UIManager::instance().GetUI<UIMainCharacter>();
    if (!window || !window->sceneObject()->activeInHierarchy())
        return;
    m_character.Make(m_ModelTran.Get(), this);
}
