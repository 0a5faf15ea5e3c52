/*
 * Runs the refine page, which spends fragments and bound coin on one artifact or twenty. A click
 * passes through Refine, which checks the click guard, the costs and the bag, then starts a
 * routine that plays the effect and sends the request. The server's reply arrives as an event at
 * OnLianQiJieGuo, which swaps the refine buttons for the award panel until OnClickOK swaps them
 * back. m_refining covers the time from an accepted click to the request, and m_lianQiTimesType
 * remembers which kind was asked for.
 */
#include "growth/artifact/ArtifactLianQi.h"

#include <string>

#include "config/ArtifactDefManager.h"
#include "config/TableHelper.h"
#include "core/DebugHelper.h"
#include "growth/artifact/ArtifactItem.h"
#include "growth/artifact/ArtifactMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/Animator.h"
#include "platform/ParticleSystem.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<ArtifactLianQi> ArtifactLianQi::s_class =
    Engine::ClassInfo<ArtifactLianQi>("ArtifactLianQi")
        .Field("m_ShenQi", &ArtifactLianQi::m_ShenQi)
        .Field("m_Gold", &ArtifactLianQi::m_Gold)
        .Field("m_NeedShenQi", &ArtifactLianQi::m_NeedShenQi)
        .Field("m_NeeedGold", &ArtifactLianQi::m_NeeedGold)
        .Field("m_NeedShenQi20", &ArtifactLianQi::m_NeedShenQi20)
        .Field("m_NeeedGold20", &ArtifactLianQi::m_NeeedGold20)
        .Field("m_BtnLianQiObj", &ArtifactLianQi::m_BtnLianQiObj)
        .Field("m_AwardObj", &ArtifactLianQi::m_AwardObj)
        .Field("m_AwardItem", &ArtifactLianQi::m_AwardItem)
        .Field("ListObj", &ArtifactLianQi::ListObj)
        .Field("m_Ani", &ArtifactLianQi::m_Ani)
        .Field("m_PS", &ArtifactLianQi::m_PS)
        .Method("OnClickLianQi", &ArtifactLianQi::OnClickLianQiButton)
        .Method("OnClickLianQi20", &ArtifactLianQi::OnClickLianQi20Button)
        .Method("OnDoLianQi", &ArtifactLianQi::OnDoLianQi)
        .Method("OnClickOK", &ArtifactLianQi::OnClickOK);

using UICommon::UICommonMethod;

namespace {

void Float(const std::string& text) {
    UIEM::instance().OnEvent(UIEventEnum::NewMessage, text);
}

void LogError(const std::string& text) {
    if (DebugHelper::m_debugError)
        DebugHelper::LogError(DebugTypeEnum::OtherLog, text);
}

}  // namespace

void ArtifactLianQi::OnCreate() {
    // The layout numbers its cells from 1 while the vector counts from 0, so "SQItem (1)" lands at
    // index 0. An entry is added even for a cell that is not found, which keeps the later ones at
    // their places; users therefore test each Ref.
    for (int n = 1; n <= 20; ++n)
        m_AwardListItem.emplace_back(UICommonMethod::FindComponent<ArtifactItem>(
            sceneObject(), Format("LianQiAward/List/SQItem ({0})", n)));
}

void ArtifactLianQi::OnStart() {
    const ArtifactMgr& mgr = ArtifactMgr::instance();
    // Widened to 64 bits before the multiplication by twenty below. A price of 200000000 gives
    // 4000000000, more than 32 bits can hold.
    const std::int64_t fragments = mgr.NeedSuiPian;
    const std::int64_t coin = mgr.NeedGold;
    UICommonMethod::SetLabel(m_NeedShenQi.Get(), std::to_string(fragments));
    UICommonMethod::SetLabel(m_NeeedGold.Get(), std::to_string(coin));
    UICommonMethod::SetLabel(m_NeedShenQi20.Get(), std::to_string(fragments * m_lianQiCostBeiLv));
    UICommonMethod::SetLabel(m_NeeedGold20.Get(), std::to_string(coin * m_lianQiCostBeiLv));
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::Artifact_LianQiJieGuo, this, &ArtifactLianQi::OnLianQiJieGuo);
    hub.AddEvent(UIEventEnum::Artifact_SuiPian, this, &ArtifactLianQi::OnUpdateSuiPian);
}

void ArtifactLianQi::OnDestroy() {
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Artifact_LianQiJieGuo, this, &ArtifactLianQi::OnLianQiJieGuo);
    hub.RemoveEvent(UIEventEnum::Artifact_SuiPian, this, &ArtifactLianQi::OnUpdateSuiPian);
}

void ArtifactLianQi::OnEnable() {
    // Events update the labels after OnStart, but the totals are also read afresh each time the
    // page is shown.
    OnUpdateSuiPian(ArtifactMgr::instance().ArtifactSuiPian);
}

void ArtifactLianQi::OnDisable() {
    // Hiding the page stops the routine before its request went out.
    m_refining = false;
}

// The passed total is ignored in favour of the manager's value. The coin label is refreshed here
// as well, so it follows fragment changes rather than having an event of its own on this page.
void ArtifactLianQi::OnUpdateSuiPian(std::int32_t) {
    UICommonMethod::SetLabel(m_ShenQi.Get(), std::to_string(ArtifactMgr::instance().ArtifactSuiPian));
    UICommonMethod::SetLabel(m_Gold.Get(), UIHelper::GetBindCoin(true));
}

void ArtifactLianQi::OnClickLianQi(bool pSkipEffect) {
    Refine(1, 100, 1, pSkipEffect);
}

void ArtifactLianQi::OnClickLianQi20(bool pSkipEffect) {
    Refine(m_lianQiCostBeiLv, 90, 2, pSkipEffect);
}

// Repeats the last kind that Refine accepted, without the effect. Before any refine the kind is 1,
// a single one.
void ArtifactLianQi::OnDoLianQi() {
    if (m_lianQiTimesType == 1)
        OnClickLianQi(true);
    else
        OnClickLianQi20(true);
}

// The common path of both buttons. Checks run from cheapest to the bag, and a failed one leaves
// m_lianQiTimesType and m_refining untouched, so nothing needs undoing.
void ArtifactLianQi::Refine(std::int32_t multiplier, std::int32_t bagLimit, std::int32_t kind,
                            bool skipEffect) {
    if (m_refining)
        return;
    const float now = Engine::Time::realTime();
    // After a click at 10.0 seconds, one at 10.3 is dropped and one at 10.5 goes on.
    if (now - lastTime < kClickGuard)
        return;
    // Set before the cost checks, so a refused click also starts the guard and quick tapping does
    // not pile up messages.
    lastTime = now;
    const ArtifactMgr& mgr = ArtifactMgr::instance();
    // One operand is widened so the product is computed in 64 bits.
    if (mgr.ArtifactSuiPian < static_cast<std::int64_t>(mgr.NeedSuiPian) * multiplier) {
        Float(GameHelpers::Language(8808009));
        return;
    }
    if (GameHelpers::playerData().m_bindCoin < static_cast<std::int64_t>(mgr.NeedGold) * multiplier) {
        Float(GameHelpers::Language(8808010));
        return;
    }
    // Counts the entries already in the bag, not those about to arrive. The limit is 100 for a
    // single refine and 90 for twenty, so 89 entries pass the latter and 90 are refused.
    if (mgr.ArtifactBagList.size() >= static_cast<std::size_t>(bagLimit)) {
        Float(GameHelpers::Language(8808011));
        return;
    }
    // Both are set before the routine starts, since it reads the kind after its wait and clears
    // the flag at its end.
    m_lianQiTimesType = kind;
    m_refining = true;
    StartRoutine(RefineRoutine(skipEffect));
}

Engine::Routine ArtifactLianQi::RefineRoutine(bool skipEffect) {
    if (skipEffect) {
        // Even without the effect the request leaves a frame later, not inside the click.
        co_await Engine::NextFrame{};
    } else {
        if (Engine::Animator* ani = m_Ani.Get())
            ani->Play("Take");
        if (Engine::ParticleSystem* ps = m_PS.Get())
            ps->Play();
        // Holds the request back for 1.2 seconds while the effect plays. Refine turns clicks away
        // meanwhile, so it cannot change the kind under the routine.
        co_await Engine::Seconds{1.2f};
    }
    ProtoNetWorkMessage::c2gs_artifact_mixdevice request;
    request.set_times(m_lianQiTimesType == 1 ? 1 : m_lianQiCostBeiLv);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_mixdevice);
    // Cleared once the request is sent, without waiting for the reply; from then on only the click
    // guard holds back another refine.
    m_refining = false;
}

// Chooses the layout by how many ids the reply holds, not by the kind that was asked for. An error
// code or an empty list is logged and leaves the page as it was.
void ArtifactLianQi::OnLianQiJieGuo(const ProtoNetWorkMessage::gs2c_artifact_mixdevice& reply) {
    if (reply.ret_code() != 0) {
        LogError("炼器失败 : " + std::to_string(reply.ret_code()));
        return;
    }
    const ArtifactDefManager& table = ArtifactDefManagerInstance::instance();
    const auto& ids = reply.artifact_data_ids();
    if (ids.empty()) {
        LogError("炼器结果没有神器");
        return;
    }
    const ArtifactMgr& mgr = ArtifactMgr::instance();
    if (ids.size() >= 2) {
        // The message shows the price of twenty: at 10 fragments each it reads 200.
        Float(Format(GameHelpers::Language(1013225),
                     static_cast<std::int64_t>(mgr.NeedSuiPian) * m_lianQiCostBeiLv));
        UICommonMethod::SetActive(m_AwardObj.Get(), true);
        UICommonMethod::SetActive(ListObj.Get(), true);
        if (ArtifactItem* single = m_AwardItem.Get())
            UICommonMethod::SetActive(single->sceneObject(), false);
        UICommonMethod::SetActive(m_BtnLianQiObj.Get(), false);
        for (int i = 0; i < 20 && i < ids.size(); ++i) {
            const ArtifactDef* row = table.GetDataByID(ids[i]);
            // One unknown id is logged and skipped, so the other results still show in their own
            // cells.
            if (!row) {
                LogError("炼器得到的神器不在配置表内: " + std::to_string(ids[i]));
                continue;
            }
            if (static_cast<std::size_t>(i) < m_AwardListItem.size())
                if (ArtifactItem* cell = m_AwardListItem[static_cast<std::size_t>(i)].Get())
                    cell->Init(row, 1);
        }
        return;
    }
    const ArtifactDef* row = table.GetDataByID(ids[0]);
    // Checked before anything is switched, so an unknown single result does not open the award
    // panel or hide the buttons.
    if (!row) {
        LogError("炼器得到的神器不在配置表内: " + std::to_string(ids[0]));
        return;
    }
    Float(Format(GameHelpers::Language(1013225), TableHelper::GetNumberString(mgr.NeedSuiPian)));
    UICommonMethod::SetActive(m_AwardObj.Get(), true);
    if (ArtifactItem* single = m_AwardItem.Get())
        UICommonMethod::SetActive(single->sceneObject(), true);
    UICommonMethod::SetActive(ListObj.Get(), false);
    UICommonMethod::SetActive(m_BtnLianQiObj.Get(), false);
    Float(Format(GameHelpers::Language(1011471), row->m_level, row->m_desc));
    if (ArtifactItem* single = m_AwardItem.Get())
        single->Init(row, 1);
}

// Puts the page back to its state before the result, with the refine buttons visible again.
void ArtifactLianQi::OnClickOK() {
    UICommonMethod::SetActive(ListObj.Get(), false);
    UICommonMethod::SetActive(m_AwardObj.Get(), false);
    UICommonMethod::SetActive(m_BtnLianQiObj.Get(), true);
}
