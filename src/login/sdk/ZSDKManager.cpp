/*
 * Stands between the client and one channel SDK: calls are passed on to the bridge held in SDK,
 * and the answers come back through a listener on its own scene object. Until Init runs, the
 * bridge is the plain base that does nothing; Init swaps in the real one, starts it and only then
 * gives it the listener. Login and Destroy share the login flag, and Pay opens a wait that a
 * failure to start closes again. At the end the login and loading-picture hooks are tied to the
 * manager's state.
 */
#include "login/sdk/ZSDKManager.h"

#include <exception>

#include "core/DebugHelper.h"
#include "login/sdk/PublisherAndroidSDK.h"
#include "login/sdk/SdkHints.h"
#include "login/sdk/SdkPayHooks.h"
#include "net/NetworkHooks.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIVipPrepaidBroadcastEvent.h"
#include "world/scene/SceneHooks.h"

namespace Zenfold::SDK {

// Starts with the do-nothing base, so SDK is not null and the forwarding calls work before Init.
ZSDKManager::ZSDKManager() : SDK(std::make_shared<ZSDK>()) {}

// Takes effect at the next Init; a null bridge leaves the choice to the publisher's.
void ZSDKManager::SetBridge(std::shared_ptr<ZSDK> bridge) {
    m_bridge = std::move(bridge);
}

void ZSDKManager::Init() {
    useSDK = true;
    SDK = m_bridge ? m_bridge : PublisherAndroidSDK::SharedInstance();
    SDK->Init();
    Engine::SceneObject* handler = Engine::SceneObject::Create(CallBackHandler);
    handler->set_persistent(true);
    // The same listener type is attached whichever bridge was chosen, also one given through
    // SetBridge.
    listener = Engine::Ref<ZSDKListener>(handler->AddComponent<PublisherAndroidSDKListener>());
    SDK->SetListener(listener.Get());
}

void ZSDKManager::OnDestroy() {
    // The whole object goes, not just the component, so a later Init can create a fresh one under
    // the same name.
    if (ZSDKListener* own = listener.Get())
        Engine::Destroy(own->sceneObject());
    listener = {};
}

void ZSDKManager::Login() {
    if (!m_isLogin)
        SDK->Login();
}

void ZSDKManager::Pay(const UserPayInfo& orderInfo, const GameInfo& gameRoleInfo) {
    SdkPayHooks::OrderSent()();
    // The wait opens before the bridge is called: an answer that came during the call would
    // otherwise be overtaken by the start of the wait.
    UIVIPBE::instance().OnEvent(VIPBroadcast::PayHoldOn, true);
    try {
        SDK->Pay(orderInfo, gameRoleInfo);
    } catch (const std::exception& e) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, std::string("ZSDKManager Pay: ") + e.what());
        EndPayWait(false);
    }
}

void ZSDKManager::PostSDKAcount() {
    if (ZSDKListener* own = listener.Get())
        own->PostSDKAcount();
}

void ZSDKManager::SendLoginLog(const std::string& gameVer, const std::string& extraData,
                               const std::string& accountId, const std::string& roleId,
                               const std::string& roleName, const std::string& roleLevel,
                               const std::string& vipLevel, int userMoney, const std::string& zoneId,
                               const std::string& zoneName, const std::string& roleCTime,
                               const std::string& roleLevelMTime, const std::string& guildId,
                               const std::string& guildName, const std::string& guildLevel,
                               const std::string& guildLeader) {
    // The bridge takes extraData and gameVer last, while they come first here; nearly all
    // parameters are strings, so a swapped pair would still compile.
    SDK->SendLoginLog(accountId, roleId, roleName, roleLevel, vipLevel, userMoney, zoneId, zoneName,
                      roleCTime, roleLevelMTime, guildId, guildName, guildLevel, guildLeader, extraData,
                      gameVer);
}

void ZSDKManager::SendRoleInfo(const std::string& extraData, const std::string& accountId,
                               const std::string& roleId, const std::string& roleName,
                               const std::string& roleLevel, const std::string& vipLevel, int userMoney,
                               const std::string& zoneId, const std::string& zoneName,
                               const std::string& roleCTime, const std::string& roleLevelMTime,
                               const std::string& guildId, const std::string& guildName,
                               const std::string& guildLevel, const std::string& guildLeader) {
    SDK->SendRoleInfo(accountId, roleId, roleName, roleLevel, vipLevel, userMoney, zoneId, zoneName,
                      roleCTime, roleLevelMTime, guildId, guildName, guildLevel, guildLeader, extraData);
}

void ZSDKManager::SendRoleInfoOnce(const std::string& extraData, const std::string& accountId,
                                   const std::string& roleId, const std::string& roleName,
                                   const std::string& roleLevel, const std::string& vipLevel, int userMoney,
                                   const std::string& zoneId, const std::string& zoneName,
                                   const std::string& roleCTime, const std::string& roleLevelMTime,
                                   const std::string& guildId, const std::string& guildName,
                                   const std::string& guildLevel, const std::string& guildLeader) {
    SDK->SendRoleInfoOnce(accountId, roleId, roleName, roleLevel, vipLevel, userMoney, zoneId, zoneName,
                          roleCTime, roleLevelMTime, guildId, guildName, guildLevel, guildLeader, extraData);
}

void ZSDKManager::PostOpenStoreUrl() {
    DebugHelper::Log(DebugTypeEnum::RunningLog, "ZSDKManager PostOpenStoreUrl()");
    SDK->PostOpenStoreUrl();
}

// An id held with an empty product id counts as missing here, while GetStoreProductID returns that
// empty text without an error line.
bool ZSDKManager::PayContains(int id) const {
    auto it = SDK->m_payDic.find(id);
    return it != SDK->m_payDic.end() && !it->second.empty();
}

std::string ZSDKManager::GetStoreProductID(int id) const {
    auto it = SDK->m_payDic.find(id);
    if (it == SDK->m_payDic.end()) {
        DebugHelper::LogError(DebugTypeEnum::RunningLog, "没有找到对应充值ID：" + std::to_string(id));
        return {};
    }
    return it->second;
}

// With m_isLogin cleared the next Login reaches the bridge again; m_isInited keeps its value.
void ZSDKManager::Destroy() {
    m_isLogin = false;
    m_isLogout = false;
}

}  // namespace Zenfold::SDK

ORRIN_REGISTER {
    NetworkHooks::SdkOwnsLogin().Set([] {
        using Zenfold::SDK::ZSDKManager;
        // Worked out at each call, so it follows Init; as UseGameLogin is fixed at false, the
        // answer equals UseSdk.
        return ZSDKManager::instance().UseSdk() && !ZSDKManager::UseGameLogin();
    });
    SceneHooks::SdkLoadingPicture().Set([] { return Zenfold::SDK::ZSDKManager::instance().UseSdk(); });
    SceneHooks::SdkLoadingTex().Set([] { return Zenfold::SDK::ZSDKManager::instance().GetLoadingTex(); });
}
