/*
 * Shows the strengthen page: ten part slots, the attribute totals on one side, and the selected
 * part's current level, next level and costs on the other. FreshData recomputes the totals and
 * hands each slot its row; a slot click raises LianMoSoltItemClick, which brings ChangeRightShow
 * to fill the details. Levels come from MoHunMgr and the strengthen table, whose row ids are part
 * * 1000 + level. ShowCosts leaves its verdict in isEnough, and OnClickLevelUp relies on it before
 * sending the request, so the details have to be refreshed whenever the bag or a level changes.
 */
#include "growth/ghost/lianMoPanel.h"

#include <algorithm>
#include <cmath>

#include "config/TableHelper.h"
#include "config/tables/SoulsArtifacts.h"
#include "core/WrapInt.h"
#include "growth/basuit/BaAttrItem.h"
#include "growth/ghost/MoHunMgr.h"
#include "growth/ghost/lianmoCommboPanel.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "items/store/ItemManager.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<lianmoSoltIemCell> lianmoSoltIemCell::s_class =
    Engine::ClassInfo<lianmoSoltIemCell>("lianmoSoltIemCell")
        .Field("m_sp", &lianmoSoltIemCell::m_sp)
        .Field("m_up", &lianmoSoltIemCell::m_up)
        .Field("m_name", &lianmoSoltIemCell::m_name)
        .Field("m_select", &lianmoSoltIemCell::m_select)
        .Field("index", &lianmoSoltIemCell::index)
        .Field("Reminder", &lianmoSoltIemCell::Reminder)
        .Method("OnClickItem", &lianmoSoltIemCell::OnClickItem);

const Engine::ClassInfo<lianMoPanel> lianMoPanel::s_class =
    Engine::ClassInfo<lianMoPanel>("lianMoPanel")
        .Field("m_attrs", &lianMoPanel::m_attrs)
        .Field("m_solts", &lianMoPanel::m_solts)
        .Field("m_table", &lianMoPanel::m_table)
        .Field("m_curTitle", &lianMoPanel::m_curTitle)
        .Field("m_curAttr1", &lianMoPanel::m_curAttr1)
        .Field("m_curAttr2", &lianMoPanel::m_curAttr2)
        .Field("m_curPercent", &lianMoPanel::m_curPercent)
        .Field("m_curPercentAttr1", &lianMoPanel::m_curPercentAttr1)
        .Field("m_curPercentAttr2", &lianMoPanel::m_curPercentAttr2)
        .Field("m_nextTitle", &lianMoPanel::m_nextTitle)
        .Field("m_nextAttr1", &lianMoPanel::m_nextAttr1)
        .Field("m_nextAttr2", &lianMoPanel::m_nextAttr2)
        .Field("m_nextPercent", &lianMoPanel::m_nextPercent)
        .Field("m_bottom", &lianMoPanel::m_bottom)
        .Field("m_awardGrid", &lianMoPanel::m_awardGrid)
        .Field("m_costItems", &lianMoPanel::m_costItems)
        .Field("m_max", &lianMoPanel::m_max)
        .Field("m_commboPanel", &lianMoPanel::m_commboPanel)
        .Method("OnClickLevelUp", &lianMoPanel::OnClickLevelUp)
        .Method("OnClickWanMoPower", &lianMoPanel::OnClickWanMoPower);

namespace {

using GhostAttrFilter::Add;
using GhostAttrFilter::AddFiltered;
using GhostAttrFilter::Contains;
using GhostAttrFilter::Get;
using GhostAttrFilter::IsPairEnd;
using GhostAttrFilter::IsPairStart;
using GhostAttrFilter::Name;
using GhostAttrFilter::PairName;
using GhostAttrFilter::ShownIds;

// Parts are numbered from 1, so loops over them run from 1 to kParts inclusive.
constexpr int kParts = 10;

const GhostStrengthenDef* StrengthenRow(std::int32_t id) {
    return GhostStrengthenDefManagerInstance::instance().GetDataByID(id);
}

using WidgetSet::Active;

void ShowLabel(const Engine::Ref<Engine::UI::Label>& ref, bool on) {
    if (Engine::UI::Label* l = ref.Get())
        l->sceneObject()->set_active(on);
}

// Setting a text also shows the label, so callers hide their labels first and only the lines they
// write reappear.
void SetLabel(const Engine::Ref<Engine::UI::Label>& ref, const std::string& text) {
    if (Engine::UI::Label* l = ref.Get()) {
        l->set_text(text);
        l->sceneObject()->set_active(true);
    }
}

bool LabelShown(const Engine::Ref<Engine::UI::Label>& ref) {
    const Engine::UI::Label* l = ref.Get();
    return l && l->sceneObject()->active();
}

// The table holds percentages in hundredths of a percent: 1500 is divided down to 15 before the
// sign is added.
std::string PercentText(std::int32_t percentage) {
    return FloatText(static_cast<float>(percentage) / 100.0f) + "%";
}

std::int32_t Career() {
    return GameHelpers::playerData().m_info.m_career;
}

// The value of an id as a line shows it: a pair's "min-max", or the value.
std::string ValueText(const GhostAttrFilter::AttrMap& map, int id) {
    // A pair is two neighbouring ids, with the upper bound at id + 1: values 120 and 180 give
    // "120-180".
    return IsPairStart(id) ? std::to_string(Get(map, id)) + "-" + std::to_string(Get(map, id + 1))
                           : std::to_string(Get(map, id));
}

std::string LineName(int id) {
    return IsPairStart(id) ? PairName(id) : Name(id);
}

}  // namespace

// --- slot ---

void lianmoSoltIemCell::InitData(const GhostStrengthenDef* def) {
    // A null row means the part has no level yet. The slot then shows no "+" text and is judged by
    // the cost of the first level, so part 3 looks up row 3001.
    m_curDef = def;
    if (!def) {
        if (Engine::UI::Label* up = m_up.Get())
            up->set_text("");
        m_nextId = index * 1000 + 1;
        ShowRed(m_nextId);
        return;
    }
    if (Engine::UI::Label* up = m_up.Get())
        up->set_text("+" + std::to_string(def->m_level));
    // Here m_nextId is the id of the current row, and the row to pay for is one above it. Part 3
    // at level 5 gives 3005, and 3006 is checked; without that row the part is at its top level
    // and the reminder goes off.
    m_nextId = index * 1000 + def->m_level;
    if (StrengthenRow(StepUp(m_nextId)))
        ShowRed(m_nextId + 1);
    else
        Active(Reminder, isShow = false);
}

// Lights the reminder when the row exists, a ghost is worn at its part and the bag covers each
// cost entry. A row without costs needs only the worn ghost.
void lianmoSoltIemCell::ShowRed(std::int32_t key) {
    m_lhStrengthDef = StrengthenRow(key);
    isShow = false;
    if (m_lhStrengthDef && MoHunMgr::instance().CheckisEquip(m_lhStrengthDef->m_place)) {
        const ItemManager& bag = GameHelpers::playerData().m_items;
        isShow = true;
        for (const auto& cost : TableHelper::GetListIntArray(m_lhStrengthDef->m_advancedConsume)) {
            if (cost.size() < 2)
                continue;
            if (bag.GetPackageIDItemNum(cost[0]) < cost[1]) {
                isShow = false;
                break;
            }
        }
    }
    Active(Reminder, isShow);
}

void lianmoSoltIemCell::OnClickItem() {
    MoHunMgr& mgr = MoHunMgr::instance();
    // The one highlight is held in the manager. The old one goes off before the new one goes on,
    // so a second click on the same slot leaves it lit.
    if (Engine::SceneObject* previous = mgr.m_lianMoCellCheck.Get())
        previous->set_active(false);
    mgr.m_lianMoCellCheck = m_select;
    Active(m_select, true);
    // Carries the slot itself; ChangeRightShow takes it as the new selection.
    UIEM::instance().OnEvent(UIEventEnum::LianMoSoltItemClick, this);
}

// --- page ---

void lianMoPanel::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::LianMoPanelFresh, this, &lianMoPanel::FreshData);
    UIEM::instance().AddEvent(UIEventEnum::LianMoSoltItemClick, this, &lianMoPanel::ChangeRightShow);
}

void lianMoPanel::OnDestroy() {
    m_curSelectCell = nullptr;
    UIEM::instance().RemoveEvent(UIEventEnum::LianMoPanelFresh, this, &lianMoPanel::FreshData);
    UIEM::instance().RemoveEvent(UIEventEnum::LianMoSoltItemClick, this, &lianMoPanel::ChangeRightShow);
}

void lianMoPanel::InitShow() {
    sceneObject()->set_active(true);
    // Has to come before the click below: the click shows the slot's m_curDef, which FreshData
    // fills in.
    FreshData();
    if (!m_solts.empty())
        if (lianmoSoltIemCell* first = m_solts.front().Get())
            first->OnClickItem();
}

// Takes a share of a value in ten-thousandths and rounds it up. Widening to 64 bits first avoids
// signed overflow in the multiplication; the result is meaningful only while the product fits in
// 32 bits.
std::int32_t lianMoPanel::RatioValue(std::int32_t value, std::int32_t percentage) {
    // The product wraps as 32-bit arithmetic did.
    const auto product = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(value) * static_cast<std::int64_t>(percentage)));
    // For example 250 at 1500 gives 375000, then 37.5, then 38.
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(product) / 10000.0f));
}

// Totals three sources: the strengthen rows' own additions, the addition of the combo, and a
// percentage of each worn ghost's attributes. Then it refills the attribute lines and the slots,
// and last the details of the selected slot.
void lianMoPanel::FreshData() {
    MoHunMgr& mgr = MoHunMgr::instance();
    m_defaultAttrId = ShownIds(Career());
    // The additions are joined with ";" into one list text so that a single AddFiltered call can
    // read them all.
    std::string joined;
    for (int part = 1; part <= kParts; ++part)
        if (const GhostStrengthenDef* row = mgr.GetGSDef(part)) {
            joined += joined.empty() ? "" : ";";
            joined += std::string(row->m_addition.view());
        }
    // The combo exists only with ten worn entries, so with fewer the totals come from the parts
    // alone.
    if (const GhostComboDef* combo = mgr.GetGSCommboDef(); combo && !combo->m_addition.view().empty()) {
        joined += joined.empty() ? "" : ";";
        joined += std::string(combo->m_addition.view());
    }
    // Seeded with a zero for each attribute the career shows, so those lines appear in a fixed
    // order even before any part has a level.
    m_curAttrDic.clear();
    for (int id : m_defaultAttrId)
        m_curAttrDic.emplace_back(id, 0);
    AddFiltered(m_curAttrDic, joined, m_defaultAttrId);
    for (int part = 1; part <= kParts; ++part) {
        m_gsSDef = mgr.GetGSDef(part);
        const auto* worn = mgr.CheckisEquip(part);
        // The percentage needs both a level and a worn ghost; a strengthened but empty part gives
        // only its fixed addition.
        if (!m_gsSDef || m_gsSDef->m_percentageAddition == 0 || !worn)
            continue;
        const GhostEquipmentDef* ghost =
            GhostEquipmentDefManagerInstance::instance().GetDataByID(worn->ghost_id());
        if (!ghost)
            continue;
        // Rounding up happens per part and attribute, before adding. Two parts that each yield 1.1
        // add 2 + 2 = 4, not the 3 of a rounded sum, and the detail view rounds the same way.
        for (const auto& entry : TableHelper::GetListIntArray(ghost->m_addition))
            if (entry.size() >= 2 && Contains(m_defaultAttrId, entry[0]))
                Add(m_curAttrDic, entry[0], RatioValue(entry[1], m_gsSDef->m_percentageAddition));
    }
    std::size_t row = 0;
    for (const auto& [id, value] : m_curAttrDic) {
        // The upper half of a pair is drawn together with its lower half, so it takes no line of
        // its own.
        if (IsPairEnd(id))
            continue;
        if (row >= m_attrs.size())
            break;
        if (BaAttrItem* item = m_attrs[row++].Get()) {
            if (IsPairStart(id))
                item->InitAttr(PairName(id), value, Get(m_curAttrDic, id + 1), "");
            else
                item->InitAttr(Name(id), value, -1, "");
        }
    }
    // The slot at position i gets part i + 1, while the slot itself builds ids and requests from
    // its index field. The layout must therefore keep index equal to position + 1.
    for (std::size_t i = 0; i < m_solts.size(); ++i)
        if (lianmoSoltIemCell* slot = m_solts[i].Get())
            slot->InitData(mgr.GetGSDef(static_cast<std::int32_t>(i) + 1));
    // Runs after the slots have their new rows, because the details are read from the selected
    // slot's m_curDef.
    if (lianmoSoltIemCell* selected = m_curSelectCell.Get())
        ChangeRightShow(selected);
}

// Fills the details for a slot, both after a click and after each refresh.
void lianMoPanel::ChangeRightShow(lianmoSoltIemCell* cell) {
    if (!cell)
        return;
    m_curSelectCell = cell;
    isActive = cell->m_curDef != nullptr;
    // A part without a level shows its first level as a preview, with isActive false choosing the
    // other text formats. Part 3 then has 3001 as the current row and 3002 as the next.
    m_curGhostStrengthenDef = isActive ? cell->m_curDef : StrengthenRow(cell->index * 1000 + 1);
    if (!m_curGhostStrengthenDef)
        return;  // a part without a first level: nothing to show
    m_nextGhostStrengthenDef = StrengthenRow(StepUp(m_curGhostStrengthenDef->m_id));
    // No following row means the top level: the next-level block and the costs give way to the
    // m_max object.
    isMax = m_nextGhostStrengthenDef == nullptr;
    m_partdefaultAttrId = ShownIds(Career());
    // Unlike the totals these maps are not seeded with zeros, so only attributes named in the row
    // get a line.
    m_curPartAttrDic.clear();
    m_nextPartAttrDic.clear();
    AddFiltered(m_curPartAttrDic, m_curGhostStrengthenDef->m_addition, m_partdefaultAttrId);
    if (!isMax)
        AddFiltered(m_nextPartAttrDic, m_nextGhostStrengthenDef->m_addition, m_partdefaultAttrId);
    InitPartAttr();
    InitPartRatioAttr();
    if (isMax) {
        Active(m_nextTitle, false);
        ShowLabel(m_nextAttr1, false);
        ShowLabel(m_nextAttr2, false);
        ShowLabel(m_nextPercent, false);
        Active(m_bottom, false);
        Active(m_max, true);
    } else {
        InitNextPartAttr();
    }
    // Lines were shown and hidden above, so the table is laid out again once they are final.
    if (Engine::UI::Table* table = m_table.Get())
        table->Reposition();
    // Icons are cleared before the top-level return, so costs of the previously selected part do
    // not linger.
    for (const auto& ref : m_costItems)
        if (Prop* icon = ref.Get())
            icon->Reset();
    if (isMax)
        return;
    ShowCosts();
    if (Engine::UI::Grid* grid = m_awardGrid.Get())
        grid->Reposition();
}

// A pair goes to the first label and a single value to the second. Each label holds one line, so a
// later attribute of the same kind replaces the earlier text.
void lianMoPanel::InitPartAttr() {
    ShowLabel(m_curAttr1, false);
    ShowLabel(m_curAttr2, false);
    for (const auto& [id, value] : m_curPartAttrDic) {
        if (IsPairEnd(id))
            continue;
        const std::string name = LineName(id);
        const std::string shown = ValueText(m_curPartAttrDic, id);
        const std::string text =
            "  " + (isActive ? Format(attrcanCol, name, shown) : Format(noCol, name + shown));
        SetLabel(IsPairStart(id) ? m_curAttr1 : m_curAttr2, text);
    }
}

// Shows the percentage the level grants and what it adds from the worn ghost's attributes. It
// needs m_curGhostStrengthenDef to be set, which ChangeRightShow checks before calling.
void lianMoPanel::InitPartRatioAttr() {
    const GhostStrengthenDef& cur = *m_curGhostStrengthenDef;
    if (cur.m_percentageAddition == 0) {
        ShowLabel(m_curPercent, false);
        ShowLabel(m_curPercentAttr1, false);
        ShowLabel(m_curPercentAttr2, false);
        return;
    }
    // Part names lie in the language table in part order from 9101125, so place 3 reads 9101127.
    dstr = Format(GameHelpers::Language(9101140), GameHelpers::Language(9101124 + cur.m_place));
    ShowLabel(m_curPercent, true);
    const auto* worn = MoHunMgr::instance().CheckisEquip(cur.m_place);
    if (!worn) {
        // No ghost worn: the line keeps what it read before.
        ShowLabel(m_curPercentAttr1, false);
        ShowLabel(m_curPercentAttr2, false);
        return;
    }
    const std::string percent = PercentText(cur.m_percentageAddition);
    SetLabel(m_curPercent,
             "  " + (isActive ? Format(attrpercanCol, dstr, percent) : Format(noCol, dstr + percent)));
    m_partRatiodefaultAttrId = ShownIds(Career());
    m_curPartRatioAttrDic.clear();
    if (const GhostEquipmentDef* ghost =
            GhostEquipmentDefManagerInstance::instance().GetDataByID(worn->ghost_id()))
        AddFiltered(m_curPartRatioAttrDic, ghost->m_addition, m_partRatiodefaultAttrId);
    // Both labels must be hidden before the loop, because LabelShown is used there to tell whether
    // the first one is taken.
    ShowLabel(m_curPercentAttr1, false);
    ShowLabel(m_curPercentAttr2, false);
    const std::string& wrap = isActive ? attrcanKuoHaoCol : attrKuoHaoNoCol;
    for (const auto& [id, value] : m_curPartRatioAttrDic) {
        if (IsPairEnd(id))
            continue;
        const std::int32_t added = RatioValue(value, cur.m_percentageAddition);
        if (IsPairStart(id)) {
            // Both ends of a pair are scaled and rounded up separately.
            const std::int32_t top = RatioValue(Get(m_curPartRatioAttrDic, id + 1), cur.m_percentageAddition);
            SetLabel(m_curPercentAttr1,
                     "  " + Format(wrap, PairName(id) + std::to_string(added) + "-" + std::to_string(top)));
        } else {
            // A single value takes the first free label: after a pair it lands in the second, and
            // alone it lands in the first.
            SetLabel(LabelShown(m_curPercentAttr1) ? m_curPercentAttr2 : m_curPercentAttr1,
                     "  " + Format(wrap, Name(id) + std::to_string(added)));
        }
    }
}

// Also turns back on what the top-level branch of ChangeRightShow turned off, since the same
// widgets serve every part.
void lianMoPanel::InitNextPartAttr() {
    Active(m_nextTitle, true);
    ShowLabel(m_nextPercent, true);
    Active(m_bottom, true);
    Active(m_max, false);
    ShowLabel(m_nextAttr1, false);
    ShowLabel(m_nextAttr2, false);
    const GhostStrengthenDef& next = *m_nextGhostStrengthenDef;
    if (next.m_percentageAddition != 0) {
        const std::string head = Format(GameHelpers::Language(9101140),
                                        GameHelpers::Language(9101124 + m_curGhostStrengthenDef->m_place));
        SetLabel(m_nextPercent, "  " + head + PercentText(next.m_percentageAddition));
    } else {
        ShowLabel(m_nextPercent, false);
    }
    for (const auto& [id, value] : m_nextPartAttrDic) {
        if (IsPairEnd(id))
            continue;
        SetLabel(IsPairStart(id) ? m_nextAttr1 : m_nextAttr2,
                 "  " + LineName(id) + ValueText(m_nextPartAttrDic, id));
    }
}

// Shows each cost as owned/needed and sets isEnough for the level-up button's handler.
void lianMoPanel::ShowCosts() {
    // The price stands in the row being reached. At level 5 of part 3 that is 3006, the next row;
    // without a level it is 3001, which is held as the current row.
    const GhostStrengthenDef* priced = isActive ? m_nextGhostStrengthenDef : m_curGhostStrengthenDef;
    isEnough = true;
    if (!priced)
        return;
    const ItemManager& bag = GameHelpers::playerData().m_items;
    const auto costs = TableHelper::GetListIntArray(priced->m_advancedConsume);
    for (std::size_t k = 0; k < costs.size(); ++k) {
        const auto& cost = costs[k];
        // A skipped entry still uses up its position, so the icon at that place stays cleared.
        if (cost.size() < 2)
            continue;
        const std::int64_t have = bag.GetPackageIDItemNum(cost[0]);
        const bool shortOf = have < cost[1];
        if (shortOf)
            isEnough = false;
        if (k >= m_costItems.size())
            continue;  // more costs than icons: still judged
        Prop* icon = m_costItems[k].Get();
        if (!icon)
            continue;
        icon->Set(PropData(cost[0], cost[1], cost.size() >= 3 && cost[2] == 1));
        icon->SetNumber(
            Format(shortOf ? redCol : canCol, std::to_string(have) + "/" + std::to_string(cost[1])));
    }
}

void lianMoPanel::OnClickLevelUp() {
    const lianmoSoltIemCell* cell = m_curSelectCell.Get();
    // Only m_place is read from this row, and the current and next rows belong to the same part,
    // so either will do.
    const GhostStrengthenDef* next =
        m_nextGhostStrengthenDef ? m_nextGhostStrengthenDef : m_curGhostStrengthenDef;
    if (!cell || !next)
        return;
    // The worn ghost is checked before the costs, so an empty part gets its own message even when
    // the costs are short as well.
    if (!MoHunMgr::instance().CheckisEquip(next->m_place)) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(9101006));
        return;
    }
    if (!isEnough) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1010798));
        return;
    }
    // Sends the part only, not a level; the page itself changes nothing here and is redrawn
    // through LianMoPanelFresh.
    MoHunMgr::instance().ReqlianMoLevelUp(cell->index);
}

// Finds the combo with the lowest id that grants an addition, or 0 when there is none.
std::int32_t lianMoPanel::GetNoActiveCommbo() {
    m_list.clear();
    for (const auto& [key, row] : GhostComboDefManagerInstance::instance().data())
        if (!row.m_addition.view().empty())
            m_list.push_back(&row);
    // Sorted by id so that the result does not depend on the order in which the table is walked.
    std::stable_sort(m_list.begin(), m_list.end(),
                     [](const GhostComboDef* a, const GhostComboDef* b) { return a->m_iD < b->m_iD; });
    return m_list.empty() ? 0 : m_list.front()->m_iD;
}

void lianMoPanel::OnClickWanMoPower() {
    lianmoCommboPanel* panel = m_commboPanel.Get();
    if (!panel)
        return;
    const GhostComboDef* combo = MoHunMgr::instance().GetGSCommboDef();
    // A combo that is reached but grants nothing counts as none: the panel then shows the first
    // granting combo with false in place of true. If the table has no such combo, the panel is
    // left alone.
    if (combo && !combo->m_addition.view().empty())
        panel->InitData(combo->m_iD, true);
    else if (const std::int32_t first = GetNoActiveCommbo(); first != 0)
        panel->InitData(first, false);
}
