#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "login/sdk/PayVerifyData.h"
#include "pay/UserPayInfo.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

namespace Zenfold::SDK {

class ZSDKListener;

// The result of a channel SDK login. The token is a credential: never log it.
struct SDKLoginInfo {
    std::string userId;
    std::string token;
    std::string gameId;
    std::string timeStamp;
    std::string sessionID;
};

// The role handed to a payment.
struct GameInfo {
    std::string accountId;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string vipLevel;
    int userMoney = 0;
    std::string zoneId;
    std::string zoneName;
    std::string roleCTime;
    std::string roleLevelMTime;
    std::string guildId;
    std::string guildName;
    std::string guildLevel;
    std::string guildLeader;
    std::string extraData;
};

struct PlatformInfo {
    std::string payType;
    std::string groupId;
    std::string gameId;
    std::string chId;
    std::string dcChannel;
};

// An event argument without fields.
struct ZCharInfoEventArgs {};

// One channel's SDK bridge. The base answers as a channel without an SDK would: every call does
// nothing, every question gets the neutral answer. A bridge overrides what its channel supports.
class ZSDK {
public:
    ZSDK();
    virtual ~ZSDK() = default;

    virtual void Init() {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual bool SupportLogout() { return false; }
    virtual void SetListener(ZSDKListener* listener) { (void)listener; }
    virtual int Platform() { return 0; }
    virtual int channelType() { return 100; }
    virtual void Exit() {}
    virtual void OnExitRealse() {}
    virtual bool IsChannelHasExitDialog() { return false; }
    virtual void PostOpenStoreUrl() {}
    virtual std::string GetPayName() { return {}; }
    virtual void SendLoginLog(const std::string& accountId, const std::string& roleId,
                              const std::string& roleName, const std::string& roleLevel,
                              const std::string& vipLevel, int userMoney, const std::string& zoneId,
                              const std::string& zoneName, const std::string& roleCTime,
                              const std::string& roleLevelMTime, const std::string& guildId,
                              const std::string& guildName, const std::string& guildLevel,
                              const std::string& guildLeader, const std::string& extraData,
                              const std::string& gameVer);
    virtual void SendPayLog(const std::string& userId, int userMoney, int userLv, const std::string& gameVer,
                            const std::string& orderId, const std::string& orderPayType, int orderPrice,
                            const std::string& orderType, int orderGetCount);
    virtual void SendRoleInfo(const std::string& accountId, const std::string& roleId,
                              const std::string& roleName, const std::string& roleLevel,
                              const std::string& vipLevel, int userMoney, const std::string& zoneId,
                              const std::string& zoneName, const std::string& roleCTime,
                              const std::string& roleLevelMTime, const std::string& guildId,
                              const std::string& guildName, const std::string& guildLevel,
                              const std::string& guildLeader, const std::string& extraData);
    virtual void SendRoleInfoOnce(const std::string& accountId, const std::string& roleId,
                                  const std::string& roleName, const std::string& roleLevel,
                                  const std::string& vipLevel, int userMoney, const std::string& zoneId,
                                  const std::string& zoneName, const std::string& roleCTime,
                                  const std::string& roleLevelMTime, const std::string& guildId,
                                  const std::string& guildName, const std::string& guildLevel,
                                  const std::string& guildLeader, const std::string& extraData);
    virtual void SendRegisterLog(const std::string& userId) { (void)userId; }
    virtual void SendIOSLoginPayLog(const std::string& accountId, const std::string& roleId,
                                    const std::string& roleName, int roleLevel, int vipLevel, int userMoney,
                                    int zoneId, const std::string& zoneName, std::int64_t roleCTime,
                                    std::int64_t roleLevelMTime, int guildId, const std::string& guildName,
                                    int guildLevel, const std::string& guildLeader,
                                    const std::string& diyChId, const std::string& orderId, int payType,
                                    const std::string& productName, int productCount, int orderPrice,
                                    std::int64_t orderCtime, std::int64_t orderStime);
    // Waits one frame and ends without a value.
    virtual Engine::Routine GetPaySdkId();
    virtual void Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) {
        (void)orderInfo, (void)gameRoleInfo;
    }
    virtual bool SupportShowAccountCenter() { return false; }
    virtual void ShowAccountCenter() {}
    virtual std::string GetLogoResName() { return {}; }
    virtual std::string GetLoadingTex() { return {}; }
    virtual std::string GetLoginTex() { return {}; }
    virtual Engine::Vector3 GetLogoResSize() { return {}; }
    virtual std::string GetUrlSchemes() { return {}; }
    virtual std::string GetCopyRightInfo() { return {}; }
    virtual void SetServer(const std::string& serverId) { (void)serverId; }
    // The analytics app id of the default edition (the setting "trackAppId").
    virtual std::string GetTrackAppId();
    virtual std::string GetTrackChannelId() { return "Tarnwick_Brannoch"; }
    virtual void LoadPayData() {}
    virtual void SavePayData() {}
    virtual void ReqPayVerfity(const PayVerifyData& paydata) { (void)paydata; }
    virtual void ChangPayStyle(int style) { (void)style; }
    virtual void UNL_GetLocalAccPas(std::string& pAcc, std::string& pPas) {
        pAcc.clear();
        pPas.clear();
    }
    virtual void UNL_Login(const std::string& pAcc, const std::string& pPas, std::function<void()> pOnOver) {
        (void)pAcc, (void)pPas, (void)pOnOver;
    }
    virtual void UNL_Register(const std::string& pAcc, const std::string& pPas,
                              std::function<void()> pOnOver) {
        (void)pAcc, (void)pPas, (void)pOnOver;
    }

    // The engine's packaged-assets folder, the root of the channel artwork.
    static std::string PackagedAssetsPath();
    // The same folder as a "file://" address, for artwork that is fetched like a download.
    static std::string PackagedAssetsUrl();

    // The last SDK login, none before.
    std::optional<SDKLoginInfo> LoginInfo;
    PlatformInfo platInfo;
    // Pay id (a row of the server's pay list) to the store's product id; the recharge list offers
    // only the ids held here.
    std::map<int, std::string> m_payDic;
    std::vector<PayVerifyData> m_payDataList;
    std::string m_payDataKey;

protected:
    void FillPayTable();
};

}  // namespace Zenfold::SDK
