#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/GameServices.h"
#include "core/SettingTogType.h"
#include "core/SingleInstance.h"
#include "platform/Ref.h"

class MessageCharacterController;

// The shared data of the logged-in player. Forgotten on return to login, return to role choice and
// logout; the next use builds everything afresh (the two class-wide values outlive it). The data
// objects are types of the subsystems that own them, made through GameServices.
class GameGlobalData : public SingleInstance::SingleInstance<GameGlobalData> {
public:
    GameGlobalData();

    UserData& userData() { return *m_userData; }
    MapData& mapData() { return *m_mapData; }
    PlayerData& playerData() { return *m_playerData; }
    SettingData& settingData() { return *m_settingData; }
    ExpBallData* ExpBall() { return m_expBall.get(); }

    // The selected target, as a handle that reads as null once the unit is gone.
    Engine::Ref<MessageCharacterController> m_seleteChatacter() const { return mseleteChatacter; }
    void set_m_seleteChatacter(Engine::Ref<MessageCharacterController> target) { mseleteChatacter = target; }
    bool CheckSelectChar() const { return m_CheckSelectChar; }
    void set_CheckSelectChar(bool v) { m_CheckSelectChar = v; }
    bool BStrongRelive() const { return m_bStrongRelive; }
    void set_BStrongRelive(bool v) { m_bStrongRelive = v; }
    bool CreatePlayer() const { return m_CreatePlayer; }
    void set_CreatePlayer(bool v) { m_CreatePlayer = v; }
    SettingTogType ShowPlayerType() const { return m_showPlayerLevel; }
    // A different value is stored and announced on the scene hub.
    void set_ShowPlayerType(SettingTogType level);

    // Other players to show: 0 with their models hidden, else 16 / 10 / 1 by level.
    int NeedShowNumber() const;
    void UpdateExpBall(const ProtoNetWorkMessage::gs2c_add_item_exp& msg);

    bool m_isShowPlayerMesh = true;
    bool IsOpenMainCharacterPanel = false;
    bool IsOpenWareHouse = false;
    static int s_paytype;
    static std::string s_deviceType;
    int m_loginDays = 0;
    // The castle-holding guild's id.
    std::int64_t m_curshabakeId = 0;
    std::array<int, 3> m_expballUseCount{};

private:
    GameServices::Owned<UserData> m_userData;
    GameServices::Owned<MapData> m_mapData;
    GameServices::Owned<PlayerData> m_playerData;
    GameServices::Owned<SettingData> m_settingData;
    SettingTogType m_showPlayerLevel = SettingTogType::High;
    Engine::Ref<MessageCharacterController> mseleteChatacter;
    bool m_CheckSelectChar = false;
    bool m_bStrongRelive = false;
    bool m_CreatePlayer = false;
    GameServices::Owned<ExpBallData> m_expBall;
};
