#pragma once

#include <optional>
#include <string>

namespace Zenfold::SDK {

// The result of a channel SDK login. The token is a credential: never log it.
struct SDKLoginInfo {
    std::string userId;
    std::string token;
    std::string gameId;
    std::string timeStamp;
    std::string sessionID;
};

// One channel's SDK bridge. The base answers as a channel without an SDK would: every call does
// nothing, every question gets the neutral answer. A bridge overrides what its channel supports.
class ZSDK {
public:
    virtual ~ZSDK() = default;

    virtual void Init() {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual bool SupportLogout() { return false; }
    virtual int Platform() { return 0; }
    virtual int channelType() { return 100; }
    virtual void Exit() {}
    virtual bool IsChannelHasExitDialog() { return false; }
    virtual void SendRoleInfo(const std::string& accountId, const std::string& roleId,
                              const std::string& roleName, const std::string& roleLevel,
                              const std::string& vipLevel, int userMoney, const std::string& zoneId,
                              const std::string& zoneName, const std::string& roleCTime,
                              const std::string& roleLevelMTime, const std::string& guildId,
                              const std::string& guildName, const std::string& guildLevel,
                              const std::string& guildLeader, const std::string& extraData) {
        (void)accountId, (void)roleId, (void)roleName, (void)roleLevel, (void)vipLevel, (void)userMoney,
            (void)zoneId, (void)zoneName, (void)roleCTime, (void)roleLevelMTime, (void)guildId,
            (void)guildName, (void)guildLevel, (void)guildLeader, (void)extraData;
    }
    virtual std::string GetLoadingTex() { return {}; }
    virtual void SetServer(const std::string& serverId) { (void)serverId; }
    // The analytics app id of the default edition (the setting "trackAppId").
    virtual std::string GetTrackAppId();
    virtual std::string GetTrackChannelId() { return "Tarnwick_Brannoch"; }
    virtual void ChangPayStyle(int style) { (void)style; }

    // The last SDK login, none before.
    std::optional<SDKLoginInfo> LoginInfo;
};

}  // namespace Zenfold::SDK
