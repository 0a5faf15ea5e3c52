/*
 * Draws the worn souls, their summed attributes and the bag, and sends the requests that put souls
 * on or take them off. The data comes from FightSoulMgr, which holds ids and counts, and each id
 * is resolved to a row through WarSoulDefManager. Requests change nothing locally: the page
 * redraws when the hub raises the matching events, which are hooked up in OnCreate and released in
 * OnDestroy. Redraws are skipped while the page is hidden, so OnEnable runs both of them to catch
 * up.
 */
#include "growth/warsoul/AddSoul.h"

#include <string>

#include "config/WarSoulDefManager.h"
#include "growth/warsoul/FightSoulMgr.h"
#include "growth/warsoul/fightSoulItem.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_322xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/GamePlayerInfo.h"

// m_Attrs and mIns are left out of the registered fields, because both are filled at run time by
// the code below.
const Engine::ClassInfo<AddSoul> AddSoul::s_class = Engine::ClassInfo<AddSoul>("AddSoul")
                                                        .Field("m_BagGrid", &AddSoul::m_BagGrid)
                                                        .Field("m_BagScrollView", &AddSoul::m_BagScrollView)
                                                        .Field("m_BodyItems", &AddSoul::m_BodyItems)
                                                        .Field("m_BagItems", &AddSoul::m_BagItems)
                                                        .Field("m_AttackType", &AddSoul::m_AttackType)
                                                        .Field("m_Attack", &AddSoul::m_Attack)
                                                        .Field("m_Life", &AddSoul::m_Life)
                                                        .Field("m_WLDef", &AddSoul::m_WLDef)
                                                        .Field("m_MFDef", &AddSoul::m_MFDef);

// Null until OnCreate has run and again after OnDestroy, so callers test it before use, as
// FightSoulTips::OnClickZB does.
AddSoul* AddSoul::mIns = nullptr;

using UICommon::UICommonMethod;

namespace {

// Writes all five keys, 0 to 4, so that each redraw sums from zero instead of adding to the totals
// of the last one.
void ResetSums(std::map<int, float>& sums) {
    for (int key = 0; key < 5; ++key)
        sums[key] = 0;
}

// A cell count that only grows: 20, else whole rows of four.
int CellsFor(std::size_t entries) {
    // Adding 3 before the integer division rounds up to a whole row: 21 entries give 24 / 4 * 4 =
    // 24, while 24 entries give 27 / 4 * 4 = 24 and stay at six rows.
    return entries <= 20 ? 20 : static_cast<int>((entries + 3) / 4 * 4);
}

}  // namespace

void AddSoul::OnCreate() {
    mIns = this;
    for (auto& slot : m_BodyItems)
        if (fightSoulItem* cell = slot.Get())
            cell->ReSet();
    ResetSums(m_Attrs);
    // The career is read once here, so the caption is not updated by later redraws. A career
    // outside 1 to 3 leaves the label with the text it already has.
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    if (career >= 1 && career <= 3)
        UICommonMethod::SetLabel(m_AttackType.Get(), career == 1   ? "物理攻击:"
                                                     : career == 2 ? "魔法攻击:"
                                                                   : "道术攻击:");
    UIEventManager& hub = UIEM::instance();
    // Putting on and taking off share one handler, since either result means redrawing the whole
    // body row.
    hub.AddEvent(UIEventEnum::FightSoul_ZhuangBeiJieGuo, this, &AddSoul::OnUpdateBody);
    hub.AddEvent(UIEventEnum::FightSoul_XieXiaJieGuo, this, &AddSoul::OnUpdateBody);
    hub.AddEvent(UIEventEnum::FightSoul_UpdateBag, this, &AddSoul::OnUpdateBag);
}

void AddSoul::OnDestroy() {
    // Clears the pointer only if it still refers to this page, so that destroying an old page does
    // not unregister a newer one.
    if (mIns == this)
        mIns = nullptr;
    UIEventManager& hub = UIEM::instance();
    // Mirrors the three AddEvent calls in OnCreate; an event added there needs its removal here,
    // or the hub would keep a handler on a destroyed page.
    hub.RemoveEvent(UIEventEnum::FightSoul_ZhuangBeiJieGuo, this, &AddSoul::OnUpdateBody);
    hub.RemoveEvent(UIEventEnum::FightSoul_XieXiaJieGuo, this, &AddSoul::OnUpdateBody);
    hub.RemoveEvent(UIEventEnum::FightSoul_UpdateBag, this, &AddSoul::OnUpdateBag);
}

void AddSoul::OnEnable() {
    OnUpdateBody();
    OnUpdateBag();
}

void AddSoul::OnUpdateBody() {
    if (!sceneObject()->activeInHierarchy())
        return;
    // All slots are emptied first, because the loop below fills only those that have a worn soul
    // and a soul just taken off would otherwise stay visible.
    for (auto& slot : m_BodyItems)
        if (fightSoulItem* cell = slot.Get())
            cell->ReSet();
    ResetSums(m_Attrs);
    const WarSoulDefManager& table = WarSoulDefManagerInstance::instance();
    for (std::int32_t id : FightSoulMgr::instance().m_EquipedFightSoulIdList) {
        const WarSoulDef* row = table.GetDataByID(id);
        // Ids without a table row are skipped and add neither a picture nor attributes.
        if (!row)
            continue;
        // A type outside the body row has no slot to show it in, but its attributes still count.
        if (row->m_type >= 1 && static_cast<std::size_t>(row->m_type) <= m_BodyItems.size())
            if (fightSoulItem* cell = m_BodyItems[static_cast<std::size_t>(row->m_type - 1)].Get())
                cell->Init(row->m_id, 1);
        // Starting from 0 means that a row for which GetAttackAtts sets nothing adds nothing to
        // the sums.
        float min = 0;
        float max = 0;
        row->GetAttackAtts(min, max);
        m_Attrs[0] += min;
        m_Attrs[1] += max;
        // Life and both defences are stored in hundredths: an m_hp of 250 adds 2.5. The cast to
        // float comes before the division, so the fraction is kept.
        m_Attrs[2] += static_cast<float>(row->m_hp) / 100.0f;
        m_Attrs[3] += static_cast<float>(row->m_def) / 100.0f;
        m_Attrs[4] += static_cast<float>(row->m_magic_def) / 100.0f;
    }
    UICommonMethod::SetLabel(m_Attack.Get(), FloatText(m_Attrs[1]) + "%");
    UICommonMethod::SetLabel(m_Life.Get(), FloatText(m_Attrs[2]) + "%");
    UICommonMethod::SetLabel(m_WLDef.Get(), FloatText(m_Attrs[3]) + "%");
    UICommonMethod::SetLabel(m_MFDef.Get(), FloatText(m_Attrs[4]) + "%");
}

void AddSoul::OnUpdateBag() {
    // The first bag cell is the template that further cells are made from, so without it nothing
    // can be drawn.
    if (!sceneObject()->activeInHierarchy() || m_BagItems.empty() || !m_BagItems.front().Get())
        return;
    const FightSoulMgr::SoulBag bag = FightSoulMgr::instance().GetOrderBag();
    const int n = CellsFor(bag.size());
    std::size_t i = 0;
    // Returns the cell at a position and creates cells up to it when the list is too short. It
    // gives null when a copy cannot be made, which is why both loops below test the result.
    const auto cellAt = [this](std::size_t at) -> fightSoulItem* {
        while (m_BagItems.size() <= at) {
            fightSoulItem* copy = m_BagItems.front()->CreateSoulItem();
            if (!copy)
                return nullptr;
            m_BagItems.emplace_back(copy);
        }
        return m_BagItems[at].Get();
    };
    for (const auto& [id, count] : bag) {
        if (fightSoulItem* cell = cellAt(i))
            cell->Init(id, count);
        ++i;
    }
    // The index carries on from the filled cells. With 24 cells and 18 entries, cells 0 to 17 are
    // filled, 18 and 19 are reset as empty places and 20 to 23 are hidden by the next loop.
    for (; i < static_cast<std::size_t>(n); ++i)
        if (fightSoulItem* cell = cellAt(i))
            cell->ReSet();
    for (; i < m_BagItems.size(); ++i)
        if (fightSoulItem* cell = m_BagItems[i].Get())
            cell->Hide();
    if (Engine::UI::ScrollView* sv = m_BagScrollView.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_BagGrid.Get())
        grid->Reposition();
}

// Picks the held soul of the slot's type with the highest level and asks the server to equip it.
// The comparison is strict, so among levels 3, 5 and 5 the first 5 met in the bag's order wins.
void AddSoul::AutoEquip(const fightSoulItem& slot) {
    const WarSoulDefManager& table = WarSoulDefManagerInstance::instance();
    const WarSoulDef* best = nullptr;
    for (const auto& [id, count] : FightSoulMgr::instance().m_FightSoulDic) {
        const WarSoulDef* row = table.GetDataByID(id);
        if (row && row->m_type == slot.m_Type && (!best || row->m_level > best->m_level))
            best = row;
    }
    if (!best) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, std::string("您还没有指定部位的战魂"));
        return;
    }
    TakeonEquip(*best);
}

void AddSoul::TakeoffEquip(const fightSoulItem& slot) {
    // An empty slot has no soul to name in the request, so nothing is sent.
    if (!slot._def)
        return;
    ProtoNetWorkMessage::c2gs_war_soul_unequip request;
    request.set_war_soul_data_id(slot._def->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_unequip);
}

// Sends only the soul's id. The worn list changes when FightSoulMgr receives new data, not here.
void AddSoul::TakeonEquip(const WarSoulDef& soul) {
    ProtoNetWorkMessage::c2gs_war_soul_equip request;
    request.set_war_soul_data_id(soul.m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_war_soul_equip);
}
