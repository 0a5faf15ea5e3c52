#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

// The client's analytics front. Analytics runs only when the login-server record asks for it and the
// client is not an editor run; work queued before the start runs once, right after it.
class TrackGameSDKManager : public SingleInstance::SingleInstance<TrackGameSDKManager> {
public:
    using Fields = std::map<std::string, std::string>;

    // The current login-server record exists and its `track` is set.
    static bool UseSdk();
    // UseSdk on a device build.
    static bool Active();

    void AddAction(std::function<void()> act);
    // Set when the login server reports the account's first login.
    bool IsRegisterAccount = false;
    // Starts analytics once; in store-review mode with the review app id (the setting
    // "trackReviewAppId").
    void Game_Init(const std::string& appId, const std::string& channelId);
    void Game_SetEvent(const std::string& eventName, const std::optional<Fields>& dict = std::nullopt);
    // "endFTUE", once per device.
    void CheckendFTUE();
    void OnDestroy();

    const std::string& AppId() const { return m_appid; }
    const std::string& ChannelId() const { return m_channelId; }
    bool Started() const { return m_started; }
    std::size_t QueuedActions() const { return m_InitFinishAction.size(); }

private:
    std::string m_appid;
    std::string m_channelId;
    std::vector<std::function<void()>> m_InitFinishAction;
    bool m_started = false;
};
