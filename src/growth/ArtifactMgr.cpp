#include "growth/ArtifactMgr.h"

#include "app/net/MapServer.h"
#include "config/eConstDefine.h"
#include "helpers/GameHelpers.h"
#include "protocol/block_321xx.pb.h"

void ArtifactMgr::InitArtifact() {
    m_need = GameHelpers::GetConstString(eConstDefine::ShenQiNeed);
    m_openDay = GameHelpers::GetConstInt(eConstDefine::ShenQiKaiQiDay);
    if (GameHelpers::GetServerOpenDays() >= m_openDay - 1) {
        const ProtoNetWorkMessage::c2gs_artifact_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_artifact_info);
        return;
    }
    const DateTime now = GameHelpers::DTServerTime();
    const int leftToday = (23 - now.Hour()) * 3600 + (59 - now.Minute()) * 60 + (59 - now.Second());
    TimeTaskManager& timers = TimeTaskManager::instance();
    timers.RemoveTask(m_dayTask);
    m_dayTask = timers.AddTask([](const std::any&) { ArtifactMgr::instance().InitArtifact(); },
                               static_cast<float>(leftToday + 50));
}

void ArtifactMgr::OnDestory() {
    m_fragments = 0;
    m_isOpen = false;
    if (TimeTaskManager::HasInstance())
        TimeTaskManager::instance().RemoveTask(m_dayTask);
    m_dayTask.reset();
    Destroy();
}
