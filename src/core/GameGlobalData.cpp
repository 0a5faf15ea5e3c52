/*
 * Builds and holds the player's shared data objects with the makers wired into GameServices. The
 * makers must be wired before the first construction: if one is absent the constructor throws, and
 * the objects already made are released. Afterwards the code works out how many players to show
 * and passes exp-ball updates on to the wired service.
 */
#include "core/GameGlobalData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/DebugHelper.h"
#include "platform/Device.h"

int GameGlobalData::s_paytype = 0;
std::string GameGlobalData::s_deviceType;

namespace {

std::string LowerTrimmed(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // base() turns the reverse hit into the position just past the last non-blank, so only the
    // tail is erased.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

// A holder without its data objects would fail on first use far from the cause.
template <class T>
GameServices::Owned<T> Made(const std::function<GameServices::Owned<T>()>& make, const char* what) {
    if (!make)
        throw std::logic_error(std::string("GameGlobalData: no maker for ") + what);
    return make();
}

}  // namespace

GameGlobalData::GameGlobalData()
    : m_userData(Made(GameServices::Get().makeUserData, "UserData")),
      m_mapData(Made(GameServices::Get().makeMapData, "MapData")),
      m_playerData(Made(GameServices::Get().makePlayerData, "PlayerData")),
      m_settingData(Made(GameServices::Get().makeSettingData, "SettingData")),
      m_expBall(Made(GameServices::Get().makeExpBallData, "ExpBallData")) {
    s_deviceType = LowerTrimmed(Engine::Device::Instance().DeviceModel());
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog, "设备类型是:" + s_deviceType);
}

void GameGlobalData::set_ShowPlayerType(SettingTogType level) {
    if (level == m_showPlayerLevel)
        return;
    // Stored before the call, so a listener that asks for the level or NeedShowNumber gets the new
    // one.
    m_showPlayerLevel = level;
    if (const auto& raise = GameServices::Get().showPlayerTypeChanged)
        raise();
}

int GameGlobalData::NeedShowNumber() const {
    if (!m_isShowPlayerMesh)
        return 0;
    switch (m_showPlayerLevel) {
        case SettingTogType::High:
            return 16;
        case SettingTogType::Mid:
            return 10;
        default:
            return 1;
    }
}

void GameGlobalData::UpdateExpBall(const ProtoNetWorkMessage::gs2c_add_item_exp& msg) {
    // The service takes a reference, so a null ball ends here.
    if (!m_expBall)
        return;
    if (const auto& update = GameServices::Get().updateExpBall)
        update(*m_expBall, msg);
}
