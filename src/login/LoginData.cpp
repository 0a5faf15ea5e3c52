/*
 * Builds and sends the account login request, for a typed login as well as for a repeated one. The
 * password is turned into a sign first, and the sign goes into the request together with the
 * device id and the platform and channel. A re-login first decides between the SDK's stored
 * result, passed on as an event, and the own-account request.
 */
#include "login/LoginData.h"

#include <cstdint>
#include <vector>

#include "core/AppEntry.h"
#include "core/DebugHelper.h"
#include "core/GameEventManager.h"
#include "login/LoginNet.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Codecs.h"
#include "platform/Device.h"
#include "platform/ui/Text.h"

using GameSpace::GameEventEnum;
using Zenfold::SDK::ZSDKManager;

std::string LoginData::PasswordSign(std::string_view password) {
    std::vector<std::uint8_t> bytes;
    // One UTF-8 byte gives at most one UTF-16 unit, thus two bytes, so valid input never outgrows
    // this.
    bytes.reserve(password.size() * 2);
    // Low byte first: 'a' (0x61) is stored as 61 00.
    auto unit = [&bytes](std::uint32_t u) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (char32_t c : Engine::UI::DecodeUtf8(password)) {
        // Characters above the 16-bit range become a surrogate pair: U+1F600 leaves v = 0xF600,
        // giving the units D83D and DE00, stored as 3D D8 00 DE.
        if (c >= 0x10000) {
            const std::uint32_t v = static_cast<std::uint32_t>(c) - 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(static_cast<std::uint32_t>(c));
        }
    }
    return Engine::Codecs::Md5Hex(std::span<const std::uint8_t>(bytes));
}

ProtoNetWorkMessage::c2ls_login_test LoginData::BuildAccountLogin(const std::string& account,
                                                                  const std::string& sign) {
    ProtoNetWorkMessage::c2ls_login_test login;
    login.set_account(account);
    login.set_sign(sign);
    login.set_device_imei(Engine::Device::Instance().DeviceUniqueIdentifier());
    // The advertising id is always empty in this client, so screen_size stays unset.
    if (ZSDKManager::UseGameLogin()) {
        login.set_platform_id(ZSDKManager::instance().channelType());
        login.set_channel_id(0);
    } else {
        login.set_platform_id(AppEntry::PlatformId()());
        login.set_channel_id(1);
    }
    return login;
}

void LoginData::SendAccountLogin(const std::string& account, const std::string& password) {
    const auto login = BuildAccountLogin(account, PasswordSign(password));
    LoginNet::ToLogin(login, ProtoNetWorkMessage::GameCode::CMD_C2LS_Login_Test);
}

void LoginData::SendRoadLogin(const std::string& account, const std::string& password) {
    ZSDKManager& sdk = ZSDKManager::instance();
    // Both conditions are needed: with the SDK present but game login in use, the account is still
    // an own account and takes the request at the end.
    if (sdk.UseSdk() && !ZSDKManager::UseGameLogin()) {
        if (const auto& info = sdk.LoginInfo()) {
            GEM::instance().OnEvent(GameEventEnum::VerifyLogin, *info, sdk.channelType(), sdk.channelType());
            return;
        }
        // No SDK login to repeat: the own-account fields would only be refused.
        DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "SDK login result missing for the re-login");
        return;
    }
    SendAccountLogin(account, password);
}

std::string LoginData::NewTouristPassword() {
    return Engine::Codecs::SecureRandomHex(6);
}
