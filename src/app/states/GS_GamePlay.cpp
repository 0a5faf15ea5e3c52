#include "app/states/GS_GamePlay.h"

#include "app/WinMain.h"
#include "app/net/MapServer.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_13xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "world/scene/SceneEventManager.h"

using Scene::SceneEventEnum;

GS_GamePlay::~GS_GamePlay() {
    if (m_registered && SEM::HasInstance())
        SEM::instance().RemoveEvent(SceneEventEnum::SceneChangeOver, this, &GS_GamePlay::Loadcomplete);
}

void GS_GamePlay::Enter(GameStateData&) {
    SEM::instance().AddEvent(SceneEventEnum::SceneChangeOver, this, &GS_GamePlay::Loadcomplete);
    m_registered = true;
}

void GS_GamePlay::Loadcomplete() {
    if (!m_registered)
        return;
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
}

void GS_GamePlay::Update(GameStateData&) {}
void GS_GamePlay::Release(GameStateData&) {}
