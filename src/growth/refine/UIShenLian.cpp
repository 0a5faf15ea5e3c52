/*
 * Runs the page that refines equipment parts: one cell per part, a panel with the chosen part's
 * present and next bonus, the cost and success rate, and totals over the worn items. A clicked
 * cell hands its data to the page, which fills the panel and lets UpdateLeveUp load the figures
 * that the luck and refine buttons work on. The request goes out through UIShenLianMgr, and an
 * SL_LevelUp event makes the matching cell reload and click itself again. Cells find the page
 * through the static m_Ins, and the page finds them through m_ShenLians, whose entry 0 is only a
 * display cell.
 */
#include "growth/refine/UIShenLian.h"

#include <cmath>

#include "config/GodRefineDefManager.h"
#include "config/ItemDefManager.h"
#include "core/WrapInt.h"
#include "growth/refine/UIShenLianMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "ui/reddot/ZRedDotSingleQuery.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<UIShenLianItem> UIShenLianItem::s_class =
    Engine::ClassInfo<UIShenLianItem>("UIShenLianItem")
        .Field("m_BuWei", &UIShenLianItem::m_BuWei)
        .Method("OnClick", &UIShenLianItem::OnClick);

const Engine::ClassInfo<UIShenLian> UIShenLian::s_class =
    Engine::ClassInfo<UIShenLian>("UIShenLian")
        .Field("m_Rule", &UIShenLian::m_Rule)
        .Field("m_ShenLians", &UIShenLian::m_ShenLians)
        .Field("m_HP", &UIShenLian::m_HP)
        .Field("m_WLAttack", &UIShenLian::m_WLAttack)
        .Field("m_FSAttack", &UIShenLian::m_FSAttack)
        .Field("m_DSAttack", &UIShenLian::m_DSAttack)
        .Field("m_WLDef", &UIShenLian::m_WLDef)
        .Field("m_MFDef", &UIShenLian::m_MFDef)
        .Field("m_WLAtkObj", &UIShenLian::m_WLAtkObj)
        .Field("m_FSAtkObj", &UIShenLian::m_FSAtkObj)
        .Field("m_DSAtkObj", &UIShenLian::m_DSAtkObj)
        .Field("m_SLMax", &UIShenLian::m_SLMax)
        .Field("m_DoShenLian", &UIShenLian::m_DoShenLian)
        .Field("m_SucLv", &UIShenLian::m_SucLv)
        .Field("m_LuckItemCountMax", &UIShenLian::m_LuckItemCountMax)
        .Field("m_ItemName", &UIShenLian::m_ItemName)
        .Field("m_ItemCount", &UIShenLian::m_ItemCount)
        .Field("m_LuckItemName", &UIShenLian::m_LuckItemName)
        .Field("m_CurrentUsedMax", &UIShenLian::m_CurrentUsedMax)
        .Field("m_InfoCAdd", &UIShenLian::m_InfoCAdd)
        .Field("m_InfoNAdd", &UIShenLian::m_InfoNAdd)
        .Field("m_InfoAttr", &UIShenLian::m_InfoAttr)
        .Field("m_InfoGrid", &UIShenLian::m_InfoGrid)
        .Field("m_InfoHP", &UIShenLian::m_InfoHP)
        .Field("m_InfoWLAttack", &UIShenLian::m_InfoWLAttack)
        .Field("m_InfoFSAttack", &UIShenLian::m_InfoFSAttack)
        .Field("m_InfoDSAttack", &UIShenLian::m_InfoDSAttack)
        .Field("m_InfoWLDef", &UIShenLian::m_InfoWLDef)
        .Field("m_InfoMFDef", &UIShenLian::m_InfoMFDef)
        .Field("m_InfoWLAtkObj", &UIShenLian::m_InfoWLAtkObj)
        .Field("m_InfoFSAtkObj", &UIShenLian::m_InfoFSAtkObj)
        .Field("m_InfoDSAtkObj", &UIShenLian::m_InfoDSAtkObj)
        .Field("m_Effectobj", &UIShenLian::m_Effectobj)
        .Field("m_Effect", &UIShenLian::m_Effect)
        .Method("OnClickQiangHua", &UIShenLian::OnClickQiangHua)
        .Method("OnClickJian", &UIShenLian::OnClickJian)
        .Method("OnClickJia", &UIShenLian::OnClickJia)
        .Method("OnClickRule", &UIShenLian::OnClickRule)
        .Method("OnClickCloseRule", &UIShenLian::OnClickCloseRule);

namespace {

using RedDot::ZRedDotEnum;

using WidgetSet::Show;

void Text(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (Engine::UI::Label* l = label.Get())
        l->set_text(std::move(text));
}

// A bonus row is the label's parent.
void Row(const Engine::Ref<Engine::UI::Label>& label, bool show, std::string text = {}) {
    Engine::UI::Label* l = label.Get();
    if (!l)
        return;
    // Switching the parent hides whatever else sits in the row together with the figure. A hidden
    // row keeps its old text, which is replaced when it is next shown.
    if (Engine::Transform* parent = l->transform()->parent())
        parent->sceneObject()->set_active(show);
    if (show)
        l->set_text(std::move(text));
}

// Accepts nested paths such as "LV/Label" and gives null when nothing matches, so callers test the
// result before asking for a component.
Engine::SceneObject* Child(Engine::SceneObject* obj, std::string_view path) {
    Engine::Transform* t = obj->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

// An id without a definition gives an empty string, which blanks the label instead of leaving the
// previous item's name there.
std::string ItemName(std::int32_t id) {
    const ItemDef* def = ItemDefManagerInstance::instance().GetDataByID(id);
    return def ? std::string(def->m_name) : std::string();
}

std::int64_t BagCount(std::int32_t id) {
    return GameHelpers::playerData().m_items.GetPackageIDItemNum(id);
}

// A missing attribute counts as 0, so a range with only its lower key present still prints, with 0
// as the upper figure.
std::int32_t Value(const AttrMap& map, std::int32_t key) {
    const std::int32_t* v = map.Find(key);
    return v ? *v : 0;
}

std::shared_ptr<Item> Worn(EquipPart part) {
    return GameHelpers::playerData().m_equips.GetEquipMentItem(part);
}

// m_additionRate is in ten-thousandths, so dividing by 100 gives whole percent and drops the rest:
// 1250 shows as 12%, although Bonus still uses the full 1250.
std::string RateText(EquipPart part, const GodRefineDef& row) {
    return UIShenLianMgr::GetEquipPartName(part) + GameHelpers::Language(1011465) +
           std::to_string(row.m_additionRate / 100) + "%";
}

}  // namespace

// Applies a rate in ten-thousandths and rounds up: a value of 105 at rate 1250 gives 131250 /
// 10000 = 13.125, so 14. The product is formed in 64 bits because two 32-bit factors can overflow
// 32.
std::int64_t UIShenLian::Bonus(std::int32_t v, std::int32_t r) {
    const std::int64_t product = static_cast<std::int64_t>(v) * r;
    return static_cast<std::int64_t>(std::ceil(static_cast<float>(product) / 10000.0f));
}

// --- one cell ---

void UIShenLianItem::OnCreate() {
    Engine::SceneObject* obj = sceneObject();
    // The object's name alone marks the display cell. The flag has to be set before UpdateItem and
    // the event registration below, since both depend on it.
    isShow = obj->name() == "Item_0";
    m_LvObj = Engine::Ref<Engine::SceneObject>(Child(obj, "LV"));
    m_Red = Engine::Ref<Engine::SceneObject>(Child(obj, "HongDian"));
    if (Engine::SceneObject* label = Child(obj, "LV/Label"))
        m_LvText = Engine::Ref<Engine::UI::Label>(label->GetComponent<Engine::UI::Label>());
    if (Engine::SceneObject* good = Child(obj, "good"))
        m_Good = Engine::Ref<Engine::UI::Sprite>(good->GetComponent<Engine::UI::Sprite>());
    if (!isShow)
        m_Selected = Engine::Ref<Engine::SceneObject>(Child(obj, "Selected"));
    // Runs after the child lookups, because it writes to the level label and the red dot found
    // there.
    UpdateItem();
    // Registered from creation to destruction, not just while enabled, so a cell on a hidden page
    // still picks up a new level.
    if (!isShow)
        UIEM::instance().AddEvent(UIEventEnum::SL_LevelUp, this, &UIShenLianItem::OnLevelUp);
}

void UIShenLianItem::OnDestroy() {
    if (!isShow)
        UIEM::instance().RemoveEvent(UIEventEnum::SL_LevelUp, this, &UIShenLianItem::OnLevelUp);
}

void UIShenLianItem::OnEnable() {
    if (isShow)
        return;
    // SL_UpdateRedSL is not heard while the cell is disabled, so the dot is worked out afresh here
    // before listening resumes.
    CheckCanRed();
    UIEM::instance().AddEvent(UIEventEnum::SL_UpdateRedSL, this, &UIShenLianItem::CheckCanRed);
    UIShenLian* page = UIShenLian::m_Ins.Get();
    // Clicking the selected cell again refreshes the panel when the page is reopened. If the page
    // has not set m_Ins yet, this is skipped and OnStart makes the first selection.
    if (page && page->m_SelectedPart == m_BuWei)
        OnClick();
}

void UIShenLianItem::OnDisable() {
    if (!isShow)
        UIEM::instance().RemoveEvent(UIEventEnum::SL_UpdateRedSL, this, &UIShenLianItem::CheckCanRed);
}

void UIShenLianItem::UpdateItem() {
    if (isShow)
        return;
    const UIShenLianItemData* data = UIShenLianMgr::instance().GetSheLianItem(m_BuWei);
    // Keeps a copy of the manager's entry, so the cell shows the state of its last reload. Without
    // an entry m_Data is empty, which the rest of the code treats as a part not yet refined.
    m_Data = data ? std::optional<UIShenLianItemData>(*data) : std::nullopt;
    if (m_Data) {
        Show(m_LvObj, true);
        Text(m_LvText,
             GameHelpers::Language(1010630) + std::to_string(m_Data->m_Lv) + GameHelpers::Language(1010990));
    }
    CheckCanRed();
}

void UIShenLianItem::CheckCanRed() {
    Show(m_Red, UpdateHondDian());
}

// Tells whether the bag covers the next step. Row ids are the part number times 1000 plus the
// step: part 3 without data looks up 3001, and from row 3004 it looks up 3005. No such row means
// no dot. The cost text is an item id and a count, so "500,3" needs at least three of item 500.
bool UIShenLianItem::UpdateHondDian() const {
    const std::int32_t next = m_Data && m_Data->m_CfgData ? m_Data->m_CfgData->m_iD + 1
                                                          : UIShenLianMgr::GetEquipPart(m_BuWei) * 1000 + 1;
    const GodRefineDef* row = GodRefineDefManagerInstance::instance().GetDataByID(next);
    if (!row)
        return false;
    const std::vector<std::int32_t> cost = GameHelpers::NormalDecodeToInt(row->m_consume, ',');
    return cost.size() >= 2 && BagCount(cost[0]) >= cost[1];
}

void UIShenLianItem::OnClick() {
    UIShenLian* page = UIShenLian::m_Ins.Get();
    if (!page)
        return;
    page->OnClickShenLian(m_BuWei, m_Data ? &*m_Data : nullptr);
    // Has to follow OnClickShenLian, which clears the marker on every selectable cell, this one
    // included.
    Show(m_Selected, true);
    // The display cell at the front takes over the clicked cell's icon.
    if (!page->m_ShenLians.empty())
        if (UIShenLianItem* display = page->m_ShenLians.front().Get())
            if (display->m_Good.Get() && m_Good.Get())
                display->m_Good.Get()->set_spriteName(m_Good.Get()->spriteName());
}

void UIShenLianItem::Clear() {
    Show(m_Selected, false);
}

// Every selectable cell receives the event, and only the one for the given part acts on it. The
// reload must come before OnClick, which passes m_Data to the page; otherwise the panel would show
// the old level and cost.
void UIShenLianItem::OnLevelUp(EquipPart pPart) {
    if (pPart != m_BuWei)
        return;
    UpdateItem();
    UIShenLian* page = UIShenLian::m_Ins.Get();
    if (page && page->m_SelectedPart == m_BuWei) {
        OnClick();
        page->StartTotals();
    }
}

// --- the page ---

void UIShenLian::OnCreate() {
    m_Ins = Engine::Ref<UIShenLian>(this);
    const int career = GameHelpers::playerData().m_info.m_career;
    // Career 1 picks the first label, 2 the second and any other value the third. Only the chosen
    // row is switched on; the other two are left as they are.
    const LabelRef& attack = career == 1 ? m_WLAttack : career == 2 ? m_FSAttack : m_DSAttack;
    if (Engine::UI::Label* l = attack.Get())
        if (Engine::Transform* parent = l->transform()->parent())
            parent->sceneObject()->set_active(true);
}

void UIShenLian::OnDestroy() {
    // If another page has taken over m_Ins in the meantime, its reference must survive the
    // destruction of this one.
    if (m_Ins.Get() == this)
        m_Ins = Engine::Ref<UIShenLian>();
}

void UIShenLian::OnStart() {
    // Entry 0 is the display cell, so the first part that can be selected is entry 1.
    if (m_ShenLians.size() > 1)
        if (UIShenLianItem* first = m_ShenLians[1].Get())
            first->OnClick();
}

// The red dot's callback ignores its flag and only raises SL_UpdateRedSL, upon which each enabled
// cell checks its own cost against the bag. OnDisable removes the query again.
void UIShenLian::OnEnable() {
    StartTotals();
    Engine::Ref<UIShenLian> self(this);
    RedDot::ZRedDotMgr::instance().InitRedDot(
        std::make_shared<RedDot::ZRedDotShenLianQH>(
            ZRedDotEnum::ShenLianQH, [](bool) { UIEM::instance().OnEvent(UIEventEnum::SL_UpdateRedSL); }),
        this);
}

void UIShenLian::OnDisable() {
    // Hides the effect so that it is not still showing when the page is opened again; DoEffect
    // switches it back on.
    Show(m_Effectobj, false);
    RedDot::ZRedDotMgr::instance().RemoveRedDot(ZRedDotEnum::ShenLianQH);
}

// Restarts the totals instead of letting two runs overlap and write the same labels. On an
// inactive page nothing starts, and nothing is lost, because OnEnable calls this again.
void UIShenLian::StartTotals() {
    if (!sceneObject()->activeInHierarchy())
        return;
    if (m_totals.running())
        StopRoutine(m_totals);
    m_totals = StartRoutine(UpdateAllAdd());
}

void UIShenLian::OnClickShenLian(EquipPart pPart, const UIShenLianItemData* pData) {
    m_SelectedPart = pPart;
    for (std::size_t i = 1; i < m_ShenLians.size(); ++i)
        if (UIShenLianItem* cell = m_ShenLians[i].Get())
            cell->Clear();
    // All bonus rows are hidden first, and only those the worn item has attributes for come back
    // below. Without this, rows of the previously selected part would remain.
    for (const LabelRef* row :
         {&m_InfoHP, &m_InfoWLAttack, &m_InfoFSAttack, &m_InfoDSAttack, &m_InfoWLDef, &m_InfoMFDef})
        Row(*row, false);
    const GodRefineDefManager& rows = GodRefineDefManagerInstance::instance();
    // A part without a current row has no bonus to list, so the panel offers the part's first
    // step, for example row 5001 for part number 5, and leaves before the worn item is looked at.
    if (!pData || !pData->m_CfgData) {
        Text(m_InfoCAdd, GameHelpers::Language(1011126));
        Show(m_InfoAttr, false);
        const GodRefineDef* first = rows.GetDataByID(UIShenLianMgr::GetEquipPart(pPart) * 1000 + 1);
        Show(m_SLMax, false);
        Show(m_DoShenLian, true);
        if (first) {
            Text(m_InfoNAdd, RateText(pPart, *first));
            UpdateLeveUp(*first);
        }
        return;
    }
    Show(m_SLMax, false);
    // The maximum marker and the refine block both start hidden; the lookup of the next row
    // decides which one is shown.
    Show(m_DoShenLian, false);
    const GodRefineDef& cur = *pData->m_CfgData;
    const GodRefineDef* next = rows.GetDataByID(StepUp(cur.m_iD));
    if (const std::shared_ptr<Item> item = Worn(pPart)) {
        Show(m_InfoAttr, true);
        // This list is a member shared with UpdateAllAdd, so it is emptied before each fill to
        // keep another item's attributes out.
        mEquipAttrList.Clear();
        item->GetBaseAttrs(mEquipAttrList);
        const std::int32_t rate = cur.m_additionRate;
        // Scales the lower and upper value separately: 200 and 300 at rate 1500 read "30 - 45".
        const auto range = [&](std::int32_t lo, std::int32_t hi) {
            return std::to_string(Bonus(Value(mEquipAttrList, lo), rate)) + " - " +
                   std::to_string(Bonus(Value(mEquipAttrList, hi), rate));
        };
        // Attack values come as pairs of keys, and the lower key draws the row for both. Keys 7, 9
        // and 11 therefore end in the default branch.
        for (const auto& [attr, value] : mEquipAttrList) {
            switch (attr) {
                case 2:
                    Row(m_InfoHP, true, std::to_string(Bonus(value, rate)));
                    break;
                case 6:
                    Row(m_InfoWLAttack, true, range(6, 7));
                    break;
                case 8:
                    Row(m_InfoFSAttack, true, range(8, 9));
                    break;
                case 10:
                    Row(m_InfoDSAttack, true, range(10, 11));
                    break;
                case 12:
                    Row(m_InfoWLDef, true, std::to_string(Bonus(value, rate)));
                    break;
                case 13:
                    Row(m_InfoMFDef, true, std::to_string(Bonus(value, rate)));
                    break;
                default:
                    break;
            }
        }
    } else {
        Show(m_InfoAttr, false);
    }
    if (Engine::UI::Grid* grid = m_InfoGrid.Get()) {
        // Parts numbered 11 and up get tighter rows. Reposition comes last so that the layout
        // takes in both the new height and the rows just switched.
        grid->set_cellHeight(static_cast<int>(m_SelectedPart) < 11 ? 30.0f : 23.0f);
        grid->Reposition();
    }
    Text(m_InfoCAdd, RateText(pPart, cur));
    // With no further row the refine block stays hidden, so no cost is loaded for this part.
    if (!next) {
        Show(m_SLMax, true);
        Text(m_InfoNAdd, GameHelpers::Language(300003009));
        return;
    }
    Show(m_DoShenLian, true);
    Text(m_InfoNAdd, RateText(pPart, *next));
    UpdateLeveUp(*next);
}

// Loads everything the buttons need for the attempt described by row, which is the step to be
// reached and not the current one. Both config texts hold an id and a count; a missing piece
// becomes 0. The bag counts are read here and kept, so later taps work with these figures until
// the next call.
void UIShenLian::UpdateLeveUp(const GodRefineDef& row) {
    const std::vector<std::int32_t> cost = GameHelpers::NormalDecodeToInt(row.m_consume, ',');
    m_QHItemID = cost.size() > 0 ? cost[0] : 0;
    m_QHItemNeedCount = cost.size() > 1 ? cost[1] : 0;
    m_QHItemCount = static_cast<std::int32_t>(BagCount(m_QHItemID));
    const std::vector<std::int32_t> luck = GameHelpers::NormalDecodeToInt(row.m_luckyUpper, ',');
    m_LuckItemID = luck.size() > 0 ? luck[0] : 0;
    m_LuckMaxCount = luck.size() > 1 ? luck[1] : 0;
    m_LuckCount = static_cast<std::int32_t>(BagCount(m_LuckItemID));
    m_QHBaseSucLv = row.m_successRate;
    m_QHAddSucLv = row.m_luckyProbability;
    // Starts again from zero on each selection or level-up, so luck items chosen for one attempt
    // are not carried into another. The texts below match: the plain base rate and "0/" with the
    // limit.
    m_LuckUsedCount = 0;
    Text(m_SucLv, std::to_string(row.m_successRate / 100) + "%");
    Text(m_LuckItemCountMax, "0/" + std::to_string(m_LuckMaxCount));
    Text(m_CurrentUsedMax, Format(GameHelpers::Language(1094301), m_LuckCount));
    Text(m_ItemName, ItemName(m_QHItemID));
    if (Engine::UI::Label* count = m_ItemCount.Get()) {
        // Worded: a bare "20/1" does not say which figure is carried and which is spent.
        count->set_text(Format(GameHelpers::Language(1094300), m_QHItemCount, m_QHItemNeedCount));
        // Red means too few; having exactly the needed number already counts as enough.
        count->set_color(m_QHItemCount < m_QHItemNeedCount ? Engine::Color(1, 0, 0, 1)
                                                           : Engine::Color(0, 1, 0, 1));
    }
    Text(m_LuckItemName, ItemName(m_LuckItemID));
}

void UIShenLian::LuckText() {
    Text(m_LuckItemCountMax, std::to_string(m_LuckUsedCount) + "/" + std::to_string(m_LuckMaxCount));
    // Each luck item adds a fixed share to the base rate: base 3000 plus 4 times 500 gives 5000,
    // shown as 50%. The sum is widened to 64 bits before multiplying.
    const std::int64_t rate =
        static_cast<std::int64_t>(m_QHBaseSucLv) + static_cast<std::int64_t>(m_QHAddSucLv) * m_LuckUsedCount;
    Text(m_SucLv, std::to_string(rate / 100) + "%");
}

void UIShenLian::OnClickJian() {
    // Goes down one at a time and stops at 0.
    m_LuckUsedCount = std::max(0, m_LuckUsedCount - 1);
    LuckText();
}

void UIShenLian::OnClickJia() {
    // Unlike the minus button this jumps straight to the most that can be used: with 7 carried and
    // a limit of 5 it picks 5, with 3 carried it picks 3.
    m_LuckUsedCount = std::min(m_LuckCount, m_LuckMaxCount);
    LuckText();
}

// Taps closer than kTapFrames frames to the last request are ignored, so a double tap sends one
// request. The frame is noted only once the cost check has passed; a tap refused for lack of items
// does not delay the next one.
void UIShenLian::OnClickQiangHua() {
    const std::int64_t frame = Engine::Time::frameCount();
    if (frame - lastcalltime < kTapFrames)
        return;
    if (m_QHItemCount < m_QHItemNeedCount) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011332));
        return;
    }
    lastcalltime = frame;
    UIShenLianMgr::instance().DoQiangHua(static_cast<std::int32_t>(m_SelectedPart), m_LuckUsedCount);
}

void UIShenLian::OnClickRule() {
    Show(m_Rule, true);
}

void UIShenLian::OnClickCloseRule() {
    Show(m_Rule, false);
}

void UIShenLian::DoEffect() {
    // An effect hidden by OnDisable has to be active again before it is played; one already
    // showing is simply played again.
    if (Engine::SceneObject* effect = m_Effectobj.Get(); effect && !effect->activeInHierarchy())
        effect->set_active(true);
    if (Engine::ParticleSystem* particles = m_Effect.Get())
        particles->Play();
}

// Sums the bonuses of all worn, refined parts and writes the labels a frame later. Filling and
// reading mEquipAttrList happens between the two waits without a pause, so a click cannot refill
// the list halfway through.
Engine::Routine UIShenLian::UpdateAllAdd() {
    // Because of this wait, several StartTotals calls in one frame lead to a single calculation,
    // as each call stops the run before it.
    co_await Engine::NextFrame{};
    // Indexed directly by attribute key, the highest being 13. The filter in the loop keeps other
    // keys from writing outside the array.
    std::int64_t totals[14] = {};
    for (std::size_t i = 1; i < m_ShenLians.size(); ++i) {
        UIShenLianItem* cell = m_ShenLians[i].Get();
        if (!cell || !cell->m_Data || !cell->m_Data->m_CfgData)
            continue;
        const std::shared_ptr<Item> item = Worn(cell->m_BuWei);
        if (!item)
            continue;
        mEquipAttrList.Clear();
        item->GetBaseAttrs(mEquipAttrList);
        // Rounding up is done per item and not on the sum: two items with value 12 at rate 1000
        // give 2 + 2 = 4, not 3. This keeps the totals equal to the sum of the figures shown for
        // the single parts.
        for (const auto& [attr, value] : mEquipAttrList)
            if (attr == 2 || (attr >= 6 && attr <= 13))
                totals[attr] += Bonus(value, cell->m_Data->m_CfgData->m_additionRate);
    }
    co_await Engine::NextFrame{};
    // Takes the lower key of a pair and reads the upper one from the next slot, so pair(6) prints
    // totals 6 and 7.
    const auto pair = [&](int lo) {
        return std::to_string(totals[lo]) + " - " + std::to_string(totals[lo + 1]);
    };
    Text(m_HP, std::to_string(totals[2]));
    Text(m_WLAttack, pair(6));
    Text(m_FSAttack, pair(8));
    Text(m_DSAttack, pair(10));
    Text(m_WLDef, std::to_string(totals[12]));
    Text(m_MFDef, std::to_string(totals[13]));
}
