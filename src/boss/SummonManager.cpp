/*
 * Takes the notice of a summoned boss and drives the button that answers it. Apply stores the
 * boss's place and time left and raises an open or dead event, on which SummonButton shows or
 * hides itself. A click on a world boss leads through a dialog to CanFly, which asks the server to
 * move the player there. The open event is raised before the place and monster are stored, so its
 * listeners must not read them.
 */
#include "boss/SummonManager.h"

#include "config/MonsterPropertyDefManager.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/TasksGuide.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "growth/rings/UISpecialRingDataMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_12xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/auto/AutoRealize.h"
#include "world/scene/MapData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_call_boss_info);

const Engine::ClassInfo<SummonButton> SummonButton::s_class = Engine::ClassInfo<SummonButton>("SummonButton")
                                                                  .Field("m_lable", &SummonButton::m_lable)
                                                                  .Method("Click", &SummonButton::Click);

namespace {

constexpr int kTransmitUnlock = 29;

using HintWindow::CloseHint;

}  // namespace

void SummonManager::OpenWorldBoss(float time, bool world) {
    m_worldBossTime = time;
    m_worldBoss = world;
    // Restarts the count, so that Live measures from this notice. It is set before the event, so a
    // button shown by the event is not hidden again by its next update.
    m_time.emplace();
    UIEM::instance().OnEvent(UIEventEnum::Summon_Boss);
}

void SummonManager::CloseWorldBoss() {
    UIEM::instance().OnEvent(UIEventEnum::Summon_Boss_Dead);
}

// Raises no event: without m_time Live is false, and a shown button hides on its next update.
void SummonManager::Clear() {
    m_time.reset();
    m_worldBoss = false;
    m_worldBossTime = 0;
}

void SummonManager::Apply(const ProtoNetWorkMessage::gs2c_call_boss_info& msg) {
    // Only type 0 with no time left means the boss is gone. Type 1 with 0 left still opens, but
    // Live is then false, as no passed time is below 0.
    if (msg.type() != 0 || msg.left_time() != 0) {
        OpenWorldBoss(static_cast<float>(msg.left_time()), msg.type() == 1);
        m_mapID = msg.map_data_id();
        m_lineID = msg.line_id();
        m_posX = msg.x();
        m_posY = msg.y();
        m_monsterID = msg.monster_id();
        return;
    }
    CloseWorldBoss();
    // Later code tests these zeros: m_monsterID keeps a newly created button hidden and m_mapID
    // stops CanFly.
    m_mapID = m_lineID = m_posX = m_posY = m_monsterID = 0;
}

void NetWorkMessage::Processergs2c_call_boss_info::process() {
    SummonManager::instance().Apply(*m_ProtoObj);
}

// With a left time of 60 this holds until 60 have passed; with no count running it is false.
bool SummonManager::Live() const {
    return m_time && m_time->GetPassTime() < m_worldBossTime;
}

// Shown while a summon lasts, so that the player can answer it; a layout loaded after the notice
// shows it too.
void SummonButton::OnCreate() {
    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::Summon_Boss, this, &SummonButton::Open);
    ui.AddEvent(UIEventEnum::Summon_Boss_Dead, this, &SummonButton::Close);
    m_subscribed = true;
    const SummonManager& summon = SummonManager::instance();
    sceneObject()->set_active(summon.m_monsterID != 0 && summon.Live());
}

void SummonButton::OnDestroy() {
    // A button whose OnCreate never ran has nothing to remove, and the event manager may already
    // be gone.
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& ui = UIEM::instance();
    ui.RemoveEvent(UIEventEnum::Summon_Boss, this, &SummonButton::Open);
    ui.RemoveEvent(UIEventEnum::Summon_Boss_Dead, this, &SummonButton::Close);
}

// The notice raises this before it stores the boss: the button shows on the notice alone.
void SummonButton::Open() {
    sceneObject()->set_active(true);
}

void SummonButton::Close() {
    sceneObject()->set_active(false);
}

void SummonButton::OnUpdate() {
    // No event is raised when the time simply runs out, so the button has to check for itself.
    if (!SummonManager::instance().Live())
        sceneObject()->set_active(false);
}

void SummonButton::Click() {
    const SummonManager& summon = SummonManager::instance();
    // Only a notice of type 1 sets this; for others the click just shows a hint.
    if (!summon.m_worldBoss) {
        UIHelper::ShowHintOnlyOK(GameHelpers::Language(10164));
        return;
    }
    // A boss already gone, or one the tables do not know, still gets a dialog, without a name.
    const MonsterPropertyDef* monster =
        MonsterPropertyDefManagerInstance::instance().GetDataByID(summon.m_monsterID);
    UIHelper::ShowHintOkCancal(
        Format(GameHelpers::Language(10150), monster ? monster->m_name.str() : std::string()),
        [] { CloseHint(); },
        [] {
            // Looked up when the player confirms, so a ring gained while the dialog was open
            // counts.
            if (UISpecialRingDataMgr::instance().HaveTransmit) {
                CanFly();
                return;
            }
            const UnlockDef* unlock = UnlockDefManagerInstance::instance().GetDataByID(kTransmitUnlock);
            UIEM::instance().OnEvent(UIEventEnum::NewMessage,
                                     Format("{0}级开启传送特戒", unlock ? unlock->m_level : 0));
        });
}

void SummonButton::CanFly() {
    MapData& map = GameGlobalData::instance().mapData();
    if (map.m_isChangingMap() || GameHelpers::RestrictTeleport())
        return;
    const SummonManager& summon = SummonManager::instance();
    // The summon is read again here because the boss may have gone while the dialog was open,
    // which leaves m_mapID at 0.
    if (summon.m_mapID == 0 || !GameHelpers::instance().CanTransferToMap(summon.m_mapID, GameHelpers::level(),
                                                                         GameHelpers::ZSLevel()))
        return;
    // Set before sending, so that another confirm during the change returns at the first check
    // above.
    map.set_m_isChangingMap(true);
    ProtoNetWorkMessage::c2gs_pre_transfer_shoes msg;
    msg.set_map_data_id(summon.m_mapID);
    msg.set_x(summon.m_posX);
    msg.set_y(summon.m_posY);
    msg.set_z(0);
    msg.set_use_type(static_cast<std::int32_t>(eShoesUseType::AccrossCloudArrow));
    msg.set_use_id(0);
    msg.set_line_id(summon.m_lineID);
    MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_pre_transfer_shoes);
    // Reached only after the request is sent; the earlier returns leave the dialog open.
    CloseHint();
}
