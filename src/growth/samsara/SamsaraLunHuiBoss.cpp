/*
 * Shows the boss that belongs to the player's samsara step, with model, rewards and remaining
 * challenges, and asks the map server for entry. InitData finds the table rows, builds the model
 * and the reward cells, then calls FreshData, which the SamsaraLhBossFresh event also triggers.
 * FreshData keeps a countdown task running while challenges are still recovering. When the
 * countdown ends, CountDown asks SamsaraMgr for new boss information. OnclickEnter works from the
 * m_bossDef that InitData chose.
 */
#include "growth/samsara/SamsaraLunHuiBoss.h"

#include <string>

#include "config/CellSplit.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Instances.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/samsara/SamsaraMgr.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/WidgetSet.h"
#include "helpers/WindowFigure.h"
#include "instance/CopyMapManager.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"
#include "world/scene/MapData.h"

const Engine::ClassInfo<SamsaraLunHuiBoss> SamsaraLunHuiBoss::s_class =
    Engine::ClassInfo<SamsaraLunHuiBoss>("SamsaraLunHuiBoss")
        .Field("m_copyName", &SamsaraLunHuiBoss::m_copyName)
        .Field("m_tips1", &SamsaraLunHuiBoss::m_tips1)
        .Field("m_tips2", &SamsaraLunHuiBoss::m_tips2)
        .Field("m_leftCount", &SamsaraLunHuiBoss::m_leftCount)
        .Field("m_time", &SamsaraLunHuiBoss::m_time)
        .Field("m_modelPos", &SamsaraLunHuiBoss::m_modelPos)
        .Field("m_grid", &SamsaraLunHuiBoss::m_grid)
        .Field("m_rewards", &SamsaraLunHuiBoss::m_rewards)
        .Field("m_effect", &SamsaraLunHuiBoss::m_effect)
        .Method("OnclickEnter", &SamsaraLunHuiBoss::OnclickEnter);

namespace {

using WidgetSet::SetText;

using FloatingText::Post;

std::int32_t ConstInt(int id) {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(id);
    return row ? row->m_value_int : 0;
}

}  // namespace

// The resource name must be in place by now; InitData sets it right after creating the unit.
void SamsaraBossMesh::OnStart() {
    InitResource(m_resourceName, {});
}

void SamsaraBossMesh::MeshSetOver() {
    GameUnitBase<MeshControllerBase>::MeshSetOver();
    // The model keeps scale 1 because InitData puts the monster's display size on the holder above
    // it; a scale here would multiply with that one.
    transform()->set_localScale({1, 1, 1});
    if (Engine::Transform* parent = transform()->parent())
        UICommon::UICommonMethod::SetLayer(parent->sceneObject(), 5);
    if (MeshControllerBase* model = m_meshController.Get())
        WindowFigure::Show(model->sceneObject(), Engine::UnitMarker::Kind::Monster, m_figureName);
}

void SamsaraLunHuiBoss::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::SamsaraLhBossFresh, this, &SamsaraLunHuiBoss::FreshData);
    m_fullCount = ConstInt(185);
    m_recoverSeconds = ConstInt(186);
}

void SamsaraLunHuiBoss::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::SamsaraLhBossFresh, this, &SamsaraLunHuiBoss::FreshData);
    // Without this the countdown task would stay registered after the page is gone.
    StopTimer();
}

void SamsaraLunHuiBoss::StopTimer() {
    if (m_timer)
        TimeTaskManager::instance().RemoveTask(m_timer);
    // The handle must be cleared as well: FreshData takes a set m_timer to mean that a countdown
    // is running and would not start another.
    m_timer.reset();
}

void SamsaraLunHuiBoss::InitData() {
    sceneObject()->set_active(true);
    m_samsaraDef = SamsaraDefManagerInstance::instance().GetDataByID(SamsaraMgr::instance().m_curSamsaraLhId);
    m_bossDef = nullptr;
    // The first row whose m_orderRequirement equals the step's m_order wins. Without a match
    // m_bossDef stays null, the texts and rewards are blank, and OnclickEnter sends nothing.
    if (m_samsaraDef)
        for (const auto& [key, row] : SixSamsaraDefManagerInstance::instance().data())
            if (row.m_orderRequirement == m_samsaraDef->m_order) {
                m_bossDef = &row;
                break;
            }
    // The same m_copyId is the key of the monster table here and of the copy table in
    // OnclickEnter, so both tables must agree on it.
    m_monsterDef =
        m_bossDef ? MonsterPropertyDefManagerInstance::instance().GetDataByID(m_bossDef->m_copyId) : nullptr;
    SetText(m_copyName, m_bossDef ? std::string(m_bossDef->m_name) : std::string());
    SetText(m_tips1, m_bossDef ? std::string(m_bossDef->m_describe1) : std::string());
    SetText(m_tips2, m_bossDef ? std::string(m_bossDef->m_describe2) : std::string());
    if (Engine::SceneObject* pos = m_modelPos.Get()) {
        const float scale = m_monsterDef ? static_cast<float>(m_monsterDef->m_modelShowSize) : 1.0f;
        pos->transform()->set_localScale({scale, scale, scale});
        // The holder is cleared before a new unit goes in, or two models would stand in one place.
        // When no earlier unit is known, the holder's first child is removed instead.
        if (SamsaraBossMesh* old = m_model.Get())
            Engine::Destroy(old->sceneObject());
        else if (pos->transform()->childCount() > 0)
            Engine::Destroy(pos->transform()->GetChild(0)->sceneObject());
        m_model = Engine::Ref<SamsaraBossMesh>();
        if (m_monsterDef && !std::string_view(m_monsterDef->m_body_id).empty()) {
            SamsaraBossMesh* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<SamsaraBossMesh>();
            unit->m_resourceName = m_monsterDef->m_body_id;
            unit->m_figureName = m_monsterDef->m_name;
            unit->transform()->SetParent(pos->transform(), false);
            unit->transform()->set_localPosition({0, 0, 0});
            m_model = Engine::Ref<SamsaraBossMesh>(unit);
        }
    }
    // All cells are reset first because the loop below fills only as many as there are ids: with
    // three ids and five cells the last two stay blank. An id that does not parse leaves its own
    // cell blank.
    for (const auto& reward : m_rewards)
        if (Prop* p = reward.Get())
            p->Reset();
    if (m_bossDef && !std::string_view(m_bossDef->m_rewardDisplay).empty()) {
        const auto ids = SplitCell(m_bossDef->m_rewardDisplay, ';');
        for (std::size_t k = 0; k < ids.size() && k < m_rewards.size(); ++k) {
            std::int32_t id = 0;
            if (TableHelper::TryParseInt32(ids[k], id))
                if (Prop* p = m_rewards[k].Get())
                    p->Set(PropData(id, 1, false));
        }
    }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    FreshData();
}

void SamsaraLunHuiBoss::FreshData() {
    const std::int32_t rest = SamsaraMgr::instance().m_LHBossInfo->rest_challenge_times();
    if (Engine::SceneObject* effect = m_effect.Get())
        effect->set_active(rest > 0);
    // The challenges left out of the most that can be held; the recovery row shows only while one
    // is coming back.
    SetText(m_leftCount, std::to_string(rest) + "/" + std::to_string(m_fullCount));
    // A count above m_fullCount is also full, so nothing is recovering and the row stays hidden.
    const bool full = rest >= m_fullCount;
    if (Engine::UI::Label* time = m_time.Get())
        if (Engine::Transform* row = time->transform()->parent())
            row->sceneObject()->set_active(!full);
    if (full) {
        StopTimer();
        SetText(m_time, GameHelpers::Language(9101009));
        return;
    }
    // A running task is kept: CountDown reads the recovery time afresh on each call, so new
    // information needs no restart, and a second task would overwrite the only handle to the
    // first.
    if (m_timer)
        return;
    Engine::Ref<SamsaraLunHuiBoss> self(this);
    m_timer = TimeTaskManager::instance().AddTask(
        [self](const std::any& arg) {
            if (SamsaraLunHuiBoss* page = self.Get())
                page->CountDown(arg);
        },
        0, 1, {});
}

void SamsaraLunHuiBoss::CountDown(const std::any&) {
    // Both parts are widened to 64 bits before the addition, so the sum cannot overflow a 32-bit
    // value.
    const std::int64_t end =
        static_cast<std::int64_t>(SamsaraMgr::instance().m_LHBossInfo->last_recover_time()) +
        static_cast<std::int64_t>(m_recoverSeconds);
    const std::string text = GameHelpers::countdown(end);
    // The end is recognised by its text, so this language id must be the one countdown returns
    // when time is up. The timer stops before the request, which keeps the next call from asking
    // again and lets FreshData start a new countdown.
    if (text == GameHelpers::Language(100501004)) {
        StopTimer();
        SamsaraMgr::instance().ReqLunHuiBossInfo();
        return;
    }
    SetText(m_time, text);
}

void SamsaraLunHuiBoss::OnclickEnter() {
    if (SamsaraMgr::instance().m_LHBossInfo->rest_challenge_times() < 1) {
        Post(1011671);
        return;
    }
    if (!m_bossDef)
        return;
    const std::int32_t copyId = m_bossDef->m_copyId;
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(copyId);
    // Compares the target's map with the one the player stands on, and refuses entry with a
    // message when they are the same.
    if (copy && copy->m_mapID == GameGlobalData::instance().mapData().m_mapID) {
        Post(1011147);
        return;
    }
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(copyId, player.m_info.m_level, player.m_zsLevel, true))
        return;
    // The chosen copy is recorded in CopyMapManager before the request goes out, so it is already
    // set when the server answers.
    CopyMapManager::instance().m_curItem = CopyMapManager::instance().Get(copyId);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(copyId);
    request.set_enter_type(kEnterType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}
