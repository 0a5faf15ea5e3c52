#include "core/GameGlobalData.h"

#include <algorithm>
#include <cctype>

#include "core/DebugHelper.h"
#include "platform/Device.h"
#include "protocol/block_321xx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/scene/SceneEventManager.h"

int GameGlobalData::s_paytype = 0;
std::string GameGlobalData::s_deviceType;

namespace {

std::string LowerTrimmed(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

}  // namespace

GameGlobalData::GameGlobalData()
    : m_userData(std::make_unique<UserData>()),
      m_mapData(nullptr),
      m_playerData(std::make_unique<PlayerData>()),
      m_settingData(nullptr) {
    m_mapData = std::make_unique<MapData>();
    m_settingData = std::make_unique<SettingData>();
    s_deviceType = LowerTrimmed(Engine::Device::Instance().DeviceModel());
    if (DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::MsgLog, "设备类型是:" + s_deviceType);
}

void GameGlobalData::set_ShowPlayerType(SettingTogType level) {
    if (level == m_showPlayerLevel)
        return;
    m_showPlayerLevel = level;
    SEM::instance().OnEvent(Scene::SceneEventEnum::ShowPlayerTypeChange);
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
    if (!m_expBall)
        return;
    m_expBall->UpdateExpData(msg);
    if (const auto& item = m_expBall->CurrentItem()) {
        item->UpdateLuckyValue(msg.exp());
        UIEM::instance().OnEvent(UIEventEnum::UpdateExpBtn);
    }
}
