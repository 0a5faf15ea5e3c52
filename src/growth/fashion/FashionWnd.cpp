/*
 * Runs the character window's fashion page: four part slots, a bag of fashions for the chosen
 * part, the summed attributes and a character model. InitFashion is the central refresh, run on
 * showing, on a part click and on the fashionInit event; it reads fashionMgr and refills slots,
 * attributes and bag in turn. Bag slots report a selection through the fashionBagSelect event,
 * which SetBagSelect turns into the one current slot. Wearing and taking off only send requests
 * through fashionMgr, and the page changes when it is next refreshed.
 */
#include "growth/fashion/FashionWnd.h"

#include <algorithm>

#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/fashion/FashionAttrRows.h"
#include "growth/fashion/fashionMgr.h"
#include "growth/fashion/guizi.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<fashionBagItem> fashionBagItem::s_class =
    Engine::ClassInfo<fashionBagItem>("fashionBagItem")
        .Field("m_select", &fashionBagItem::m_select)
        .Field("m_sp", &fashionBagItem::m_sp)
        .Field("m_equip", &fashionBagItem::m_equip)
        .Method("OnClickItem", &fashionBagItem::OnClickItem);

const Engine::ClassInfo<fashionSuitItem> fashionSuitItem::s_class =
    Engine::ClassInfo<fashionSuitItem>("fashionSuitItem")
        .Field("m_add", &fashionSuitItem::m_add)
        .Field("m_icon", &fashionSuitItem::m_icon)
        .Field("m_name", &fashionSuitItem::m_name)
        .Field("part", &fashionSuitItem::part)
        .Field("isShow", &fashionSuitItem::isShow);

const Engine::ClassInfo<fashion> fashion::s_class = Engine::ClassInfo<fashion>("fashion");

const Engine::ClassInfo<FashionWnd> FashionWnd::s_class =
    Engine::ClassInfo<FashionWnd>("FashionWnd")
        .Field("m_fashion", &FashionWnd::m_fashion)
        .Field("m_guizi", &FashionWnd::m_guizi)
        .Field("m_attrPanel", &FashionWnd::m_attrPanel)
        .Field("m_bagPanel", &FashionWnd::m_bagPanel)
        .Field("m_suitList", &FashionWnd::m_suitList)
        .Field("m_attrlist", &FashionWnd::m_attrlist)
        .Field("m_bagscroll", &FashionWnd::m_bagscroll)
        .Field("m_bagGrid", &FashionWnd::m_bagGrid)
        .Field("m_fashionBagList", &FashionWnd::m_fashionBagList)
        .Field("m_ModelTran", &FashionWnd::m_ModelTran)
        .Field("m_attrTab", &FashionWnd::m_attrTab)
        .Method("OnClickDeEquip", &FashionWnd::OnClickDeEquip)
        .Method("OnClickEquip", &FashionWnd::OnClickEquip)
        .Method("OnClickTab1", &FashionWnd::OnClickTab1)
        .Method("OnClickTab2", &FashionWnd::OnClickTab2);

namespace {

using WidgetSet::SetActive;

// The look of a ";" pair at `index`, or the whole text when it holds one look.
std::string Look(std::string_view text, std::int32_t index) {
    // A text without ";" ignores the index, which matters because InitBag gives such fashions the
    // look number 2. With two looks, index 1 picks the second, and an index out of range gives an
    // empty name.
    if (text.find(';') == std::string_view::npos)
        return std::string(text);
    const std::vector<std::string> looks = TableHelper::NormalDecode(text);
    return index >= 0 && static_cast<std::size_t>(index) < looks.size()
               ? looks[static_cast<std::size_t>(index)]
               : std::string();
}

using WidgetSet::SetSprite;

}  // namespace

// --- bag slot ---

void fashionBagItem::SetData(const std::shared_ptr<ProtoNetWorkMessage::fashion_info>& info) {
    // Switched on here because InitBag may have hidden this slot in an earlier fill.
    sceneObject()->set_active(true);
    _infoData = info;
    _def = info ? NewFashionDefManagerInstance::instance().GetDataByID(info->fashion_id()) : nullptr;
    // A part other than 0 marks the record as worn; the copies InitBag makes of a worn fashion
    // carry 0 and so show no mark.
    SetActive(m_equip.Get(), info && info->part() != 0);
    SetSprite(m_sp, _def && info ? Look(_def->m_fashionIcon, info->show_type()) : std::string());
}

// Empties the slot but leaves its object's active state alone; hiding surplus slots is up to
// InitBag. The page is not told, so OnClickPart clears its own selection separately.
void fashionBagItem::ResetData() {
    _infoData.reset();
    _def = nullptr;
    SetActive(m_select.Get(), false);
    SetActive(m_equip.Get(), false);
    SetSprite(m_sp, {});
}

// An empty slot raises no event, so filling an empty bag selects nothing.
void fashionBagItem::SetSelectState() {
    if (!_infoData)
        return;
    SetActive(m_select.Get(), true);
    UIEM::instance().OnEvent<fashionBagItem*>(UIEventEnum::fashionBagSelect, this);
}

// A click on a worn entry only selects it, ready for OnClickDeEquip. A click on any other entry
// asks at once to wear it, in the look that this slot shows. Operation 1 puts on; OnClickDeEquip
// sends 2 to take off.
void fashionBagItem::OnClickItem() {
    if (!_infoData || !_def)
        return;
    if (_infoData->part() != 0) {
        SetActive(m_select.Get(), true);
        UIEM::instance().OnEvent<fashionBagItem*>(UIEventEnum::fashionBagSelect, this);
        return;
    }
    fashionMgr::instance().ReqEquipFashion(1, _def->m_tpye, _infoData->fashion_id(), _infoData->show_type());
}

// --- part slot ---

void fashionSuitItem::InitData() {
    // A slot with isShow set is left untouched by the page's refreshes.
    if (isShow)
        return;
    SetActive(m_name.Get(), true);
    fashionMgr& fashions = fashionMgr::instance();
    _tempInfo = fashions.GetEquipFashionByPart(part);
    _fashionInfo =
        _tempInfo ? NewFashionDefManagerInstance::instance().GetDataByID(_tempInfo->fashion_id()) : nullptr;
    // Something is worn on this part: its icon replaces both the add mark and the part name.
    if (_tempInfo) {
        SetActive(m_add.Get(), false);
        SetActive(m_name.Get(), false);
        SetSprite(m_icon,
                  _fashionInfo ? Look(_fashionInfo->m_fashionIcon, _tempInfo->show_type()) : std::string());
        return;
    }
    SetSprite(m_icon, {});
    // Nothing is worn, so the add mark tells whether the player owns a fashion for this part. The
    // key comes from the object's name: a slot named "3" shows the mark when fashionDic has an
    // entry 3, and a name that is no number hides it.
    if (Engine::SceneObject* add = m_add.Get()) {
        std::int32_t named = 0;
        const bool owned =
            TableHelper::TryParseInt32(sceneObject()->name(), named) && fashions.fashionDic.contains(named);
        add->set_active(owned);
    }
}

// --- page ---

void FashionWnd::OnCreate() {
    // OnDestroy has to remove these same three events with the same argument types, since the
    // callbacks hold a plain pointer to the page.
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<>(UIEventEnum::fashionInit, this, nullptr, [this] { InitFashion(); });
    hub.AddEvent<fashionBagItem*>(UIEventEnum::fashionBagSelect, this, nullptr,
                                  [this](fashionBagItem* slot) { SetBagSelect(slot); });
    hub.AddEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr, [this] { FashionModelChange(); });
}

void FashionWnd::OnStart() {
    // Each part slot is its own part button.
    Engine::Ref<FashionWnd> self(this);
    // The callbacks hold a Ref and check it on each click instead of relying on the page still
    // being there.
    for (const auto& slot : m_suitList)
        if (fashionSuitItem* s = slot.Get())
            Engine::UI::EventListener::Get(s->sceneObject())->onClick = [self](Engine::SceneObject* button) {
                if (FashionWnd* page = self.Get())
                    page->OnClickPart(button);
            };
    if (Engine::SceneObject* attributes = m_attrTab.Get())
        Engine::UI::EventListener::Get(attributes)->onClick = [self](Engine::SceneObject*) {
            if (FashionWnd* page = self.Get())
                page->ShowAttributes();
        };
    FashionModelChange();
}

void FashionWnd::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<>(UIEventEnum::fashionInit, this, nullptr);
    hub.RemoveEvent<fashionBagItem*>(UIEventEnum::fashionBagSelect, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::MainPlayerPanelModelChange, this, nullptr);
    m_character.Clear();
}

// ShowAttributes comes last, so the page opens on the attributes with the bag already filled
// behind them.
void FashionWnd::Show() {
    sceneObject()->set_active(true);
    OnClickTab1();
    InitFashion();
    ShowAttributes();
}

// Part buttons and the attribute tab share m_precheck, so at most one of them is lit through it.
// The old mark goes off first; a button without a "select" child leaves none lit.
void FashionWnd::MarkChosen(Engine::SceneObject* button) {
    SetActive(m_precheck.Get(), false);
    m_precheck.Reset();
    if (Engine::Transform* mark = button ? button->transform()->Find("select") : nullptr) {
        m_precheck = mark->sceneObject();
        mark->sceneObject()->set_active(true);
    }
}

void FashionWnd::ShowAttributes() {
    MarkChosen(m_attrTab.Get());
    SetActive(m_attrPanel.Get(), true);
    SetActive(m_bagPanel.Get(), false);
}

void FashionWnd::OnClickTab1() {
    SetHideRight(true);
    SetActive(m_tab1_check.Get(), true);
    SetActive(m_tab2_check.Get(), false);
    SetActive(m_fashion.Get(), true);
    if (guizi* wardrobe = m_guizi.Get())
        wardrobe->Hide();
}

void FashionWnd::OnClickTab2() {
    SetHideRight(true);
    SetActive(m_tab1_check.Get(), false);
    SetActive(m_tab2_check.Get(), true);
    SetActive(m_fashion.Get(), false);
    if (guizi* wardrobe = m_guizi.Get())
        wardrobe->Show();
}

// Despite the name, true shows the tab bar and its line, and false hides them.
void FashionWnd::SetHideRight(bool isShow) {
    SetActive(m_rightTab.Get(), isShow);
    SetActive(m_rightLine.Get(), isShow);
}

// Joins the additions of all worn fashions with ";", so worn rows holding A and B give "A;B". A
// record without a table row is skipped before the separator is added, so it leaves no gap.
void FashionWnd::SumStr() {
    m_allAttrStr.clear();
    const NewFashionDefManager& table = NewFashionDefManagerInstance::instance();
    bool first = true;
    for (const auto& record : fashionMgr::instance().m_equipedfashionList) {
        const NewFashionDef* row = table.GetDataByID(record->fashion_id());
        if (!row)
            continue;
        if (!first)
            m_allAttrStr += ';';
        m_allAttrStr += std::string_view(row->m_addition);
        first = false;
    }
}

// SumStr must run before Sum, which reads the joined text. The default ids are set to 0 first, so
// they have an entry even when nothing worn adds to them.
void FashionWnd::InitFashion() {
    for (std::size_t i = 0; i < 4 && i < m_suitList.size(); ++i)
        if (fashionSuitItem* slot = m_suitList[i].Get())
            slot->InitData();
    SumStr();
    m_allAttrDic.Clear();
    for (std::int32_t id : m_defaultAttrId)
        m_allAttrDic.Set(id, 0);
    FashionAttrRows::Sum(m_allAttrDic, m_allAttrStr);
    InitAttr();
    InitBag();
}

void FashionWnd::InitAttr() {
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    m_NoContainsIds = FashionAttrRows::NoContainsIds(career);
    // The equipment-drop rates are hundredths of a per cent: shown as the wardrobe and the top-grade
    // suit show them ("+1.5%"), not as a bare 150.
    FashionAttrRows::Fill(m_allAttrDic, m_attrlist, career, true);
}

// Up to kBagSlots entries get the base count; beyond that the count is rounded up to fill rows of
// three. If 13 is over the base, 13 % 3 is 1 and the result is 13 + 2 = 15.
int FashionWnd::SlotCount(int entries) {
    if (entries <= kBagSlots)
        return kBagSlots;
    return entries % 3 == 0 ? entries : entries + (3 - entries % 3);
}

// Turns the records of the current part into bag entries. A fashion with one look gives one entry
// and a fashion with two looks gives two, so each look can be clicked by itself. Records without a
// table row are left out.
void FashionWnd::InitBag() {
    bagInitCount = kBagSlots;
    m_showDataList.clear();
    fashionMgr& fashions = fashionMgr::instance();
    const NewFashionDefManager& table = NewFashionDefManagerInstance::instance();
    if (const auto it = fashions.fashionDic.find(m_curPart); it != fashions.fashionDic.end()) {
        for (const auto& record : it->second) {
            const NewFashionDef* row = table.GetDataByID(record->fashion_id());
            if (!row)
                continue;
            if (std::string_view(row->m_fashionIcon).find(';') == std::string_view::npos) {
                // The records are shared with fashionMgr, so the look number set here and in the
                // unworn case below changes its data too.
                record->set_show_type(2);
                m_showDataList.push_back(record);
            } else if (record->part() != 0) {
                // The worn look keeps the record itself. The other look is a separate record with
                // part 0, which makes it an unworn entry that a click can put on: worn look 0
                // gives 1, any other gives 0.
                auto other = std::make_shared<ProtoNetWorkMessage::fashion_info>();
                other->set_fashion_id(record->fashion_id());
                other->set_left_time(record->left_time());
                other->set_part(0);
                other->set_show_type(record->show_type() == 0 ? 1 : 0);
                m_showDataList.push_back(other);
                m_showDataList.push_back(record);
            } else {
                // Neither look is worn, so the record stands for look 0 and its copy for look 1.
                record->set_show_type(0);
                auto other = std::make_shared<ProtoNetWorkMessage::fashion_info>(*record);
                other->set_show_type(1);
                m_showDataList.push_back(other);
                m_showDataList.push_back(record);
            }
        }
        // Higher part first, which puts worn entries ahead of those with 0, then higher fashion
        // id. Take two-look fashions 7, worn, and 9, unworn: the order is 7 worn, both looks of 9,
        // then the other look of 7. The two looks of 9 compare equal, and the stable sort keeps
        // look 1 before look 0, as they were added.
        std::stable_sort(m_showDataList.begin(), m_showDataList.end(), [](const auto& a, const auto& b) {
            if (a->part() != b->part())
                return a->part() > b->part();
            return a->fashion_id() > b->fashion_id();
        });
    }
    const int entries = static_cast<int>(m_showDataList.size());
    const int slots = SlotCount(entries);
    bagInitCount = slots;
    GameHelpers::Constitute(m_fashionBagList, slots, false);
    for (std::size_t i = 0; i < m_fashionBagList.size(); ++i) {
        fashionBagItem* slot = m_fashionBagList[i].Get();
        if (!slot)
            continue;
        if (i < m_showDataList.size())
            slot->SetData(m_showDataList[i]);
        else
            slot->ResetData();
        // Slots the list still holds past the base count are hidden when the entries do not fill
        // the base count.
        if (i >= static_cast<std::size_t>(kBagSlots) && entries <= kBagSlots - 1)
            slot->sceneObject()->set_active(false);
    }
    // Since worn entries sort first, a worn fashion of this part becomes the selection and can be
    // taken off without another click.
    if (!m_fashionBagList.empty())
        if (fashionBagItem* first = m_fashionBagList.front().Get())
            first->SetSelectState();
}

// The old selection is dropped before the refill, because a part with no fashions selects nothing
// and would otherwise leave the previous part's slot chosen.
void FashionWnd::OnClickPart(Engine::SceneObject* button) {
    for (const auto& slot : m_fashionBagList)
        if (fashionBagItem* s = slot.Get())
            s->ResetData();
    _selectBag.Reset();
    MarkChosen(button);
    SetActive(m_attrPanel.Get(), false);
    SetActive(m_bagPanel.Get(), true);
    std::int32_t part = 0;
    // A button whose name is no number keeps the previous part.
    if (button && TableHelper::TryParseInt32(button->name(), part))
        m_curPart = part;
    InitFashion();
}

void FashionWnd::SetBagSelect(fashionBagItem* slot) {
    _selectBag = slot;
    Engine::SceneObject* mark = slot ? slot->m_select.Get() : nullptr;
    // The slot lights its mark before raising the event, so choosing the same slot again must not
    // switch that mark off.
    if (Engine::SceneObject* previous = _bagPreSelect.Get(); previous && previous != mark)
        previous->set_active(false);
    _bagPreSelect = mark;
}

// Does nothing unless the selected entry is worn. The attributes come back at once, without
// waiting for the server's answer.
void FashionWnd::OnClickDeEquip() {
    fashionBagItem* slot = _selectBag.Get();
    if (!slot || !slot->_infoData || slot->_infoData->part() == 0)
        return;
    fashionMgr::instance().ReqEquipFashion(2, m_curPart, slot->_infoData->fashion_id(),
                                           slot->_infoData->show_type());
    ShowAttributes();
}

// Sends nothing: OnClickItem has already made the request when an unworn entry was clicked.
void FashionWnd::OnClickEquip() {
    ShowAttributes();
}

// Builds the model only while the character window is open and active; a change that arrives at
// another time is ignored here.
void FashionWnd::FashionModelChange() {
    auto* window = UIManager::instance().GetUI<UIMainCharacter>();
    if (!window || !window->sceneObject()->activeInHierarchy())
        return;
    m_character.Make(m_ModelTran.Get(), this);
}
