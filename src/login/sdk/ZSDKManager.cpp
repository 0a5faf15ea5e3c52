#include "login/sdk/ZSDKManager.h"

#include "core/DebugHelper.h"
#include "platform/Settings.h"

namespace Zenfold::SDK {

std::string ZSDK::GetTrackAppId() {
    return Engine::Settings::GetString("trackAppId");
}

ZSDKManager::ZSDKManager() : SDK(std::make_unique<ZSDK>()) {}

void ZSDKManager::SetBridge(std::unique_ptr<ZSDK> bridge) {
    m_bridge = std::move(bridge);
}

void ZSDKManager::Init() {
    useSDK = true;
    if (m_bridge) {
        SDK = std::move(m_bridge);
    } else if (DebugHelper::m_debugWarn) {
        DebugHelper::LogWarning(
            DebugTypeEnum::RunningLog,
            "ZSDKManager: no channel SDK bridge in this build; the SDK login will not answer");
    }
    SDK->Init();
}

void ZSDKManager::Login() {
    if (!m_isLogin)
        SDK->Login();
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

}  // namespace Zenfold::SDK
