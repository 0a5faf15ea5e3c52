#include "login/sdk/TrackGameSDKManager.h"

#include "core/DebugHelper.h"
#include "login/LoginServerMgr.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGame.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"

bool TrackGameSDKManager::UseSdk() {
    const auto& server = LoginServerMgr::instance().CurrentServer();
    return server && server->track != 0;
}

bool TrackGameSDKManager::Active() {
    return UseSdk() && !Engine::Device::Instance().IsEditor();
}

void TrackGameSDKManager::AddAction(std::function<void()> act) {
    if (act)
        m_InitFinishAction.push_back(std::move(act));
}

void TrackGameSDKManager::Game_Init(const std::string& appId, const std::string& channelId) {
    if (m_started || !Active())
        return;
    m_started = true;
    m_appid = StoreReviewMgr::IsInReview ? Engine::Settings::GetString("trackReviewAppId") : appId;
    m_channelId = channelId;
    TrackGame::instance().Game_Init(m_appid, m_channelId);
    TrackGame::instance().Game_setPrintLog(DebugHelper::m_debugWarn);
    // An action may queue another: run what is there now, then what it added.
    while (!m_InitFinishAction.empty()) {
        std::vector<std::function<void()>> run;
        run.swap(m_InitFinishAction);
        for (auto& act : run)
            act();
    }
}

void TrackGameSDKManager::Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict) {
    if (Active())
        TrackGame::instance().Game_SetEvent(eventName, dict);
}

void TrackGameSDKManager::CheckendFTUE() {
    if (!Active())
        return;
    Engine::Prefs& prefs = Engine::Prefs::Instance();
    if (prefs.GetInt("endFTUE", 0) != 0)
        return;
    prefs.SetInt("endFTUE", 1);
    // Called as the application quits: nothing else will save the store.
    prefs.Save();
    Game_SetEvent("endFTUE");
}

void TrackGameSDKManager::OnDestroy() {
    // This front subscribes nothing on the analytics hub yet, so there is nothing to remove.
}
