#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "guild/GuildInfo.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Color.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class BoxCollider;
namespace UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace UI
}  // namespace Engine
namespace ProtoNetWorkMessage {
class server_boss_player_info;
}
class UISpriteEx;

// The in-map countdown: "57:05" under an hour, "01:02:03" from an hour on. A time past its end
// reads 0:00 rather than an empty or negative text.
std::string GuildCountdownText(std::int64_t seconds);

// One row of the guild boss panel: a guild with its rate and purchase button, or a player.
class GuildPlayerItem : public Engine::Behaviour {
public:
    static constexpr Engine::Color m_redColor{229 / 255.0f, 34 / 255.0f, 62 / 255.0f, 1};
    static constexpr Engine::Color m_greenColor{99 / 255.0f, 231 / 255.0f, 77 / 255.0f, 1};
    // The lighter red of a shortfall: the sanction caption is small and sits on black.
    static constexpr Engine::Color m_warnColor{255 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1};
    static constexpr const char* m_canClickStr = "ui_common_btn_401";
    static constexpr const char* m_canNotClickStr = "";

    Engine::Ref<Engine::UI::Label> m_paiming, m_mingzi, m_jifen, m_xiaolv;
    Engine::Ref<Engine::SceneObject> m_btn;
    Engine::Ref<Engine::BoxCollider> m_btnBox;
    Engine::Ref<Engine::UI::Sprite> m_btnSprite;
    Engine::Ref<Engine::UI::Label> m_btnLabel;
    std::string m_jiaSuStr, m_hadJiaSuStr, m__zhiCaiStr, m__hadZhiCaiStr;
    std::optional<server_boss_league_info_mode> m_leagueData;
    std::shared_ptr<ProtoNetWorkMessage::server_boss_player_info> m_playerData;

    void SetLeagueData(const server_boss_league_info_mode& leagueInfo, int rank);
    // The same with the guild's damage already summed.
    void SetLeagueData(const server_boss_league_info_mode& leagueInfo, int rank, std::int32_t damage);
    void SetPlayerData(const std::shared_ptr<ProtoNetWorkMessage::server_boss_player_info>& playerInfo,
                       int rank);
    void Clear();
    void BtnCallBack();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<GuildPlayerItem> s_class;
};

// The guild boss map's panel: guilds or players by damage, the own line, the time left.
class UIGuildBossWindow : public Engine::Behaviour {
public:
    static constexpr const char* m_btnSelectStr = "ui_common_btn_301";
    static constexpr const char* m_btnNotSelectStr = "ui_common_btn_303";

    Engine::Ref<Engine::SceneObject> m_guildBtn, m_persionBtn, m_ruleBtn, m_rulePanel, m_playerInfoPrefab,
        m_speedUpBtn;
    Engine::Ref<Engine::UI::Sprite> m_guildBtnSprite, m_persionBtnSprite;
    Engine::Ref<Engine::UI::Label> m_ruleLabel, m_mySelfInfoLabel, m_timeLabel;
    // The name column's heading says whose names stand under it; the button column has one only
    // on the guild tab, whose rows carry the buttons.
    Engine::Ref<Engine::UI::Label> m_nameHead;
    Engine::Ref<Engine::SceneObject> m_actHead;
    std::vector<Engine::Ref<GuildPlayerItem>> m_playerList;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    int m_showType = 0;
    bool m_hadMyGuildInfo = false;
    bool m_hadMyselfInfo = false;
    float m_cd = 0;

    void GuildBtnCallBack();
    void PersionBtnCallBack();
    void RuleBtnCallBack();
    void SpeedUpBtnCallBack();
    void UpdateInfo();
    void TimeUpdate();
    // A change of the boss lists: redrawn once at the end of the frame.
    void MarkChanged();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    bool m_changed = false;
    std::unordered_map<std::int64_t, std::int32_t> m_damage;  // guild id -> its players' damage
    static const Engine::ClassInfo<UIGuildBossWindow> s_class;
};

// The shell that the guild boss map opens; closing all windows leaves it.
class UIGuildBossInfo : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIGuildBossInfo";
    eAnchorType SetAnchor() override { return eAnchorType::TopLeft; }
    bool IsShield() override { return false; }
    bool IsIgnoreClose() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIGuildBossInfo> s_class;
};

// One guild-copy monster cell: locked above the guild level, marked once killed.
class MonsterItem : public Engine::Behaviour {
public:
    static constexpr const char* kuang_choose = "Common_ListChoseSpr";
    static constexpr const char* kuang_nomorl = "";
    static constexpr Engine::Color name_lock{0x8D / 255.0f, 0x8D / 255.0f, 0x8D / 255.0f, 1};
    static constexpr Engine::Color name_no_lock{0xD8 / 255.0f, 0xD8 / 255.0f, 0xD8 / 255.0f, 1};
    static constexpr Engine::Color name_choose{0xFE / 255.0f, 0xDA / 255.0f, 0x73 / 255.0f, 1};

    Engine::Ref<UISpriteEx> Back, Icon;
    Engine::Ref<Engine::UI::Sprite> m_choose;
    Engine::Ref<Engine::SceneObject> Lock, Kill;
    Engine::Ref<Engine::UI::Label> Name;
    std::int32_t ID = 0;
    const LeagueDef* CurrentDef = nullptr;
    bool bChoose = false;
    Engine::Color lastname = name_no_lock;
    std::string lastkuang;

    void SetData(std::int32_t id);
    void UpdateState();
    bool UpdateChoose(Engine::SceneObject* choose);
    void SetStateToFalse();

private:
    static const Engine::ClassInfo<MonsterItem> s_class;
};
