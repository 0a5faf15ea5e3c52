/*
 * Draws the equip page from ArtifactMgr and sends the equip and unequip requests. The page does
 * not edit the worn list itself: a request goes to the server, its reply changes ArtifactMgr, and
 * the event raised afterwards brings OnUpdateBody here to redraw from scratch, as a bag update
 * does with OnUpdateBag. Both redraws skip a hidden page, and OnEnable makes up for what was
 * missed. Bag cells are cloned on demand from the first one and then reused.
 */
#include "growth/artifact/ArtifactShenQi.h"

#include <string>

#include "config/ArtifactDefManager.h"
#include "growth/artifact/ArtifactItem.h"
#include "growth/artifact/ArtifactMgr.h"
#include "helpers/Caption.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/GamePlayerInfo.h"

const Engine::ClassInfo<ArtifactShenQi> ArtifactShenQi::s_class =
    Engine::ClassInfo<ArtifactShenQi>("ArtifactShenQi")
        .Field("m_BagGrid", &ArtifactShenQi::m_BagGrid)
        .Field("m_BagScrollView", &ArtifactShenQi::m_BagScrollView)
        .Field("m_BodyItems", &ArtifactShenQi::m_BodyItems)
        .Field("m_BagItems", &ArtifactShenQi::m_BagItems)
        .Field("m_AttackType", &ArtifactShenQi::m_AttackType)
        .Field("m_Attack", &ArtifactShenQi::m_Attack)
        .Field("m_Life", &ArtifactShenQi::m_Life)
        .Field("m_WLDef", &ArtifactShenQi::m_WLDef)
        .Field("m_MFDef", &ArtifactShenQi::m_MFDef);

ArtifactShenQi* ArtifactShenQi::mIns = nullptr;

using UICommon::UICommonMethod;

void ArtifactShenQi::OnCreate() {
    mIns = this;
    for (auto& slot : m_BodyItems)
        if (ArtifactItem* cell = slot.Get())
            cell->ReSet();
    for (int key = 0; key < 5; ++key)
        m_Attrs[key] = 0;
    const std::int32_t career = GameHelpers::playerInfo().m_career;
    // Career 1, 2 or 3 picks the caption of the attack label; any other value leaves the label's
    // text alone.
    if (career >= 1 && career <= 3)
        UICommonMethod::SetLabel(m_AttackType.Get(), Caption::Of(career == 1   ? 302000017
                                                                 : career == 2 ? 1011372
                                                                               : 1011566));
    UIEventManager& hub = UIEM::instance();
    // Each subscription has its matching RemoveEvent in OnDestroy; one left behind would call into
    // a destroyed page.
    hub.AddEvent(UIEventEnum::Artifact_UpdateBag, this, &ArtifactShenQi::OnUpdateBag);
    hub.AddEvent(UIEventEnum::Artifact_ZhuangBeiJieGuo, this, &ArtifactShenQi::OnUpdateBody);
    hub.AddEvent(UIEventEnum::Artifact_XieXiaJieGuo, this, &ArtifactShenQi::OnUpdateBody);
}

void ArtifactShenQi::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Artifact_UpdateBag, this, &ArtifactShenQi::OnUpdateBag);
    hub.RemoveEvent(UIEventEnum::Artifact_ZhuangBeiJieGuo, this, &ArtifactShenQi::OnUpdateBody);
    hub.RemoveEvent(UIEventEnum::Artifact_XieXiaJieGuo, this, &ArtifactShenQi::OnUpdateBody);
    // A newer page may have taken mIns in its OnCreate, and its pointer must survive the end of
    // this one.
    if (mIns == this)
        mIns = nullptr;
}

void ArtifactShenQi::OnEnable() {
    OnUpdateBody();
    OnUpdateBag();
}

void ArtifactShenQi::OnUpdateBody() {
    if (!sceneObject()->activeInHierarchy())
        return;
    // Slots are emptied and sums zeroed first because the loop below only fills and adds;
    // otherwise an artifact taken off would stay visible and a second refresh would double the
    // totals.
    for (auto& slot : m_BodyItems)
        if (ArtifactItem* cell = slot.Get())
            cell->ReSet();
    for (int key = 0; key < 5; ++key)
        m_Attrs[key] = 0;
    const ArtifactMgr& mgr = ArtifactMgr::instance();
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    if (mgr.ArtifactList)
        for (std::int32_t id : *mgr.ArtifactList) {
            const ArtifactDef* row = table.GetDataByID(id);
            if (!row)
                continue;
            // Types count from 1 and slots from 0, so type 3 fills m_BodyItems[2]. A type without
            // a slot still adds its attributes below.
            if (row->m_type >= 1 && static_cast<std::size_t>(row->m_type) <= m_BodyItems.size())
                if (ArtifactItem* cell = m_BodyItems[static_cast<std::size_t>(row->m_type - 1)].Get())
                    cell->Init(row, 1);
            std::int32_t min = 0;
            std::int32_t max = 0;
            row->GetAttackAtts(min, max);
            m_Attrs[0] += min;
            m_Attrs[1] += max;
            m_Attrs[2] += row->m_hp;
            m_Attrs[3] += row->m_def;
            m_Attrs[4] += row->m_magic_def;
        }
    UICommonMethod::SetLabel(m_Attack.Get(), std::to_string(m_Attrs[0]) + "-" + std::to_string(m_Attrs[1]));
    UICommonMethod::SetLabel(m_Life.Get(), std::to_string(m_Attrs[2]));
    UICommonMethod::SetLabel(m_WLDef.Get(), std::to_string(m_Attrs[3]));
    UICommonMethod::SetLabel(m_MFDef.Get(), std::to_string(m_Attrs[4]));
}

void ArtifactShenQi::OnUpdateBag() {
    // The first cell is the template for the others, so without it no further cell could be made.
    if (!sceneObject()->activeInHierarchy() || m_BagItems.empty() || !m_BagItems.front().Get())
        return;
    const ArtifactMgr::ArtifactBag bag = ArtifactMgr::instance().GetOrderBag();
    // Up to 20 entries use 20 cells; 21 entries give 21 + 3 = 24, and 24 give 24 + 4 = 28.
    const std::size_t n = bag.size();
    // A whole empty row of four follows a full last row.
    const std::size_t cells = n <= 20 ? 20 : n + (4 - n % 4);
    const auto cellAt = [this](std::size_t at) -> ArtifactItem* {
        // Grows the list until the index is valid. A failed clone answers null, and the loops
        // below then skip that cell but still advance.
        while (m_BagItems.size() <= at) {
            ArtifactItem* copy = m_BagItems.front()->CreateArtifactItem();
            if (!copy)
                return nullptr;
            m_BagItems.emplace_back(copy);
        }
        return m_BagItems[at].Get();
    };
    // The index runs on through three stretches: cells with artifacts, blank cells up to the
    // target number, and surplus cells from a fuller bag, which are hidden rather than destroyed
    // so a later refresh can reuse them.
    std::size_t i = 0;
    for (const auto& [id, count] : bag) {
        if (ArtifactItem* cell = cellAt(i))
            cell->Init(id, count);
        ++i;
    }
    for (; i < cells; ++i)
        if (ArtifactItem* cell = cellAt(i))
            cell->ReSet();
    for (; i < m_BagItems.size(); ++i)
        if (ArtifactItem* cell = m_BagItems[i].Get())
            cell->Hide();
    if (Engine::UI::ScrollView* sv = m_BagScrollView.Get())
        sv->ResetPosition();
    if (Engine::UI::Grid* grid = m_BagGrid.Get())
        grid->Reposition();
}

void ArtifactShenQi::AutoEquip(const ArtifactItem& slot) {
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    const ArtifactDef* best = nullptr;
    for (const auto& [id, count] : ArtifactMgr::instance().ArtifactBagList) {
        const ArtifactDef* row = table.GetDataByID(id);
        // The strict comparison keeps the first of equal levels, and only artifacts of the slot's
        // own type compete.
        if (row && row->m_type == slot.m_Type && (!best || row->m_level > best->m_level))
            best = row;
    }
    if (!best) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(1011355));
        return;
    }
    TakeonEquip(*best);
}

void ArtifactShenQi::TakeoffEquip(const ArtifactItem& slot) {
    // An empty slot has no config row, and so no id to send.
    if (!slot.m_CfgData)
        return;
    ProtoNetWorkMessage::c2gs_artifact_unequip request;
    request.set_artifact_data_id(slot.m_CfgData->m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_unequip);
}

void ArtifactShenQi::TakeonEquip(const ArtifactDef& def) {
    ProtoNetWorkMessage::c2gs_artifact_equip request;
    request.set_artifact_data_id(def.m_id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_equip);
}
