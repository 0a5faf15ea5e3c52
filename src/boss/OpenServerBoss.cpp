/*
 * Draws the open-server boss page for the row that OpenServerBossMgr finds for today. InitData
 * resets the page, picks the state to show, fills the rewards and starts loading the model;
 * CreateAction finishes the model once the load reports back. Apart from that, a task added in
 * OnStart keeps calling CountDown until the event's end text appears. The begin button works on
 * the row InitData stored, so it does nothing until InitData has found one.
 */
#include "boss/OpenServerBoss.h"

#include "boss/BossModelPos.h"
#include "boss/OpenServerBossMgr.h"
#include "config/TableHelper.h"
#include "config/tables/Bosses.h"
#include "config/tables/Instances.h"
#include "helpers/GameHelpers.h"
#include "helpers/WidgetSet.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_13xxx.pb.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<OpenServerBoss> OpenServerBoss::s_class =
    Engine::ClassInfo<OpenServerBoss>("OpenServerBoss")
        .Field("m_rewards", &OpenServerBoss::m_rewards)
        .Field("ModelPos", &OpenServerBoss::ModelPos)
        .Field("BeginBtn", &OpenServerBoss::BeginBtn)
        .Field("m_killObj", &OpenServerBoss::m_killObj)
        .Field("m_begainObj", &OpenServerBoss::m_begainObj)
        .Field("m_noBtn", &OpenServerBoss::m_noBtn)
        .Field("m_nosp", &OpenServerBoss::m_nosp)
        .Field("m_timeLabel", &OpenServerBoss::m_timeLabel)
        .Field("m_openDes", &OpenServerBoss::m_openDes)
        .Field("m_dropDes", &OpenServerBoss::m_dropDes)
        .Field("m_needLevel", &OpenServerBoss::m_needLevel)
        .Field("m_over", &OpenServerBoss::m_over)
        .Method("OnBegainBtnClick", &OpenServerBoss::OnBegainBtnClick);

namespace {

// OpenServerBossMgr.cpp keeps its own kLastDay with the same value. Changing only one of them
// would make the countdown end on a different day from the last-day state in InitData.
constexpr int kEventDays = 3;

using WidgetSet::Active;

}  // namespace

void OpenServerBoss::OnEnable() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::OpenServerBossRed);
}

void OpenServerBoss::OnStart() {
    // A second start must not add a second task, since only one handle is kept for removal.
    if (countDownTimer)
        return;
    // The task holds a Ref and looks the page up on each tick, so a tick that finds no page does
    // nothing.
    Engine::Ref<OpenServerBoss> self(this);
    countDownTimer = TimeTaskManager::instance().AddTask(
        [self](const std::any&) {
            if (OpenServerBoss* page = self.Get())
                page->CountDown();
        },
        0, 1, std::any());
}

void OpenServerBoss::OnDestroy() {
    if (countDownTimer && TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(countDownTimer);
}

void OpenServerBoss::Hide() {
    sceneObject()->set_active(false);
}

void OpenServerBoss::CountDown() {
    const std::string text = GameHelpers::GetCountDownByDayServer(kEventDays, false);
    // The end is recognised by comparing the text with a language row, so this works only while
    // GetCountDownByDayServer returns exactly that row when time is up. The label below still
    // receives the final text.
    if (text == GameHelpers::Language(100501004)) {
        Active(m_over, true);
        Active(m_noBtn, false);
        TimeTaskManager::instance().RemoveTask(countDownTimer);
    }
    if (m_timeLabel)
        m_timeLabel->set_text(text);
}

void OpenServerBoss::InitData() {
    // All four states are switched off first, so each early return below leaves none of them
    // showing.
    Active(m_begainObj, false);
    Active(m_noBtn, false);
    Active(m_over, false);
    Active(m_killObj, false);
    if (m_openDes)
        m_openDes->set_text(GameHelpers::Language(8808115));
    if (m_dropDes)
        m_dropDes->set_text(GameHelpers::Language(8808116));
    // The server time is read once, so all the hour checks below judge the same moment.
    dt = GameHelpers::DTServerTime();
    OpenServerBossMgr& mgr = OpenServerBossMgr::instance();
    _def = mgr.GetCurrentOSBossDef();
    if (!_def)
        return;
    if (m_needLevel)
        m_needLevel->set_text(std::to_string(_def->m_enterZhuansheng));
    int start = 0, end = 0;
    // A row without a usable window ends the whole method here, so its rewards and model are not
    // filled either.
    if (!OpenServerBossMgr::OpenHours(*_def, start, end))
        return;
    const auto notOpen = [this](const char* sprite) {
        Active(m_noBtn, true);
        if (m_nosp)
            m_nosp->set_spriteName(sprite);
    };
    // The level is tested before the hours, so a player below the needed level sees that sprite
    // even while the window is closed.
    if (GameHelpers::ZSLevel() < _def->m_enterZhuansheng) {
        notOpen("ui_common_buzu");
    } else if (dt.Hour() < start) {
        notOpen("ui_common_weikai");
    } else if (dt.Hour() >= end) {
        // The end hour itself is already closed: a window of 10 to 22 runs from 10:00 to 21:59.
        // After it on the last day there is no next opening, so the over mark replaces the
        // not-open one just switched on.
        notOpen("ui_common_weikai");
        if (mgr.isLastDay) {
            Active(m_noBtn, false);
            Active(m_over, true);
        }
    } else if (OpenServerBossMgr::BossKilled(*_def)) {
        Active(m_killObj, true);
    } else {
        Active(m_begainObj, true);
    }

    const std::vector<std::int32_t> items = TableHelper::GetIntArray(_def->m_copy_reward, ";");
    GameHelpers::Constitute(m_rewards, static_cast<int>(items.size()), false);
    for (std::size_t i = 0; i < items.size() && i < m_rewards.size(); ++i)
        if (Prop* prop = m_rewards[i].Get()) {
            prop->sceneObject()->set_active(true);
            prop->Set(PropData(items[i], 1, false));
        }

    const std::vector<std::string> model = GameHelpers::NormalDecode(_def->m_monster_modelname);
    m_modelName = model.empty() ? std::string() : model[0];
    std::int32_t factor = 1;
    // The second part is an optional whole-number scale. Parts "boss" and "2" give scale 2; a
    // missing or unparsable second part gives 1.
    scale = model.size() > 1 && TableHelper::TryParseInt32(model[1], factor) ? factor : 1;
    if (BossModelPos* anchor = ModelPos.Get()) {
        Engine::Transform* t = anchor->transform();
        const float s = static_cast<float>(scale);
        t->set_localScale({s, s, s});
        // InitData may run again on the same page, so the model from the last run is removed
        // before a new one is loaded under the anchor.
        if (t->childCount() > 0)
            Engine::Destroy(t->GetChild(0)->sceneObject());
        if (!m_modelName.empty()) {
            Engine::Ref<OpenServerBoss> self(this);
            // The load may report back after the page is gone, hence the Ref instead of a bare
            // pointer.
            anchor->InitResource(m_modelName, [self](bool ok, Engine::SceneObject* obj) {
                if (OpenServerBoss* page = self.Get())
                    page->CreateAction(ok, obj);
            });
        }
    }
}

void OpenServerBoss::CreateAction(bool success, Engine::SceneObject* model) {
    // The anchor and the row are checked again because this runs from the load callback, not
    // straight from InitData. A failed load leaves the anchor without a model.
    if (success && model)
        BossModelPos::PrepareModel(ModelPos ? ModelPos->sceneObject() : nullptr, model,
                                   _def ? OpenServerBossMgr::BossName(*_def) : std::string());
}

void OpenServerBoss::OnBegainBtnClick() {
    if (!_def)
        return;
    const PlayerData& player = GameHelpers::playerData();
    if (!GameHelpers::instance().CanTransferToCopyMap(_def->m_copy_id, player.m_info.m_level,
                                                      player.m_zsLevel, true))
        return;
    const Copy_infoDef* copy = Copy_infoDefManagerInstance::instance().GetDataByID(_def->m_copy_id);
    ProtoNetWorkMessage::c2gs_pre_enter_copy_map request;
    request.set_copy_id(_def->m_copy_id);
    // A copy id without a table row still sends the request, with enter type 0.
    request.set_enter_type(copy ? copy->m_mapType : 0);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_enter_copy_map);
}
