/*
 * Starts the scene change on entry and leaves the rest to Loadcomplete, which runs on
 * SceneChangeOver, starts the heartbeat and sends the first requests to the map and guild side.
 * m_registered records whether the handler is subscribed, and the destructor relies on it.
 */
#include "app/states/GS_GamePlay.h"

#include "app/WinMain.h"
#include "core/states/GameStateMachine.h"
#include "guild/GuildInfo.h"
#include "login/EnterGame.h"
#include "net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "social/AcrossCloudArrowManager.h"
#include "world/scene/SceneEventManager.h"
#include "world/scene/SceneHelper.h"

using Scene::SceneEventEnum;

GS_GamePlay::~GS_GamePlay() {
    // The flag is still set only when the state goes away before the load has finished; the
    // subscription would then point at a destroyed object. HasInstance keeps instance() from being
    // called when there is no event manager.
    if (m_registered && SEM::HasInstance())
        SEM::instance().RemoveEvent(SceneEventEnum::SceneChangeOver, this, &GS_GamePlay::Loadcomplete);
}

void GS_GamePlay::Enter(GameStateData&) {
    SceneHelper::ChangeScene();
    SEM::instance().AddEvent(SceneEventEnum::SceneChangeOver, this, &GS_GamePlay::Loadcomplete);
    m_registered = true;
}

void GS_GamePlay::Loadcomplete() {
    if (!m_registered)
        return;
    // Unsubscribes before doing the work, so a later scene change in the same stay does not start
    // the heartbeat or send these requests again.
    SEM::instance().RemoveEvent(SceneEventEnum::SceneChangeOver, this, &GS_GamePlay::Loadcomplete);
    m_registered = false;
    WinMain::StartSendHearttime();
    MapServer& server = MapServer::instance();
    const ProtoNetWorkMessage::c2gs_get_pay_list payList;
    server.Send(&payList, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_pay_list);
    const ProtoNetWorkMessage::c2gs_open_skill openSkill;
    server.Send(&openSkill, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_skill);
    const ProtoNetWorkMessage::c2gs_get_lines lines;
    server.Send(&lines, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_lines);
    GuildInfo& guild = GuildInfo::instance();
    guild.SendMsgToGetGuildInfo(false, "");
    guild.SendOpenShabakeMsg();
    guild.SendOpenCopyLeagueMsg();
    AcrossCloudArrowManager::instance().Init();
    EnterGame::AfterOnEnter();
}

void GS_GamePlay::Update(GameStateData&) {}
void GS_GamePlay::Release(GameStateData&) {}

ORRIN_REGISTER {
    GameStateMachine::Makers().Set(GameStateEnum::Game_Play, [] { return std::make_shared<GS_GamePlay>(); });
}
