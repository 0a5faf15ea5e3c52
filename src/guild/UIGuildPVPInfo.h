#pragma once

#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine::UI
namespace ProtoNetWorkMessage {
class pvp_league_score_info;
class pvp_player_score_info;
}  // namespace ProtoNetWorkMessage

// One row of the battlefield panel: a guild or a player with its score.
class GuildPVPItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_paiming, m_mingzi, m_jifen;
    std::shared_ptr<ProtoNetWorkMessage::pvp_league_score_info> m_leagueData;
    std::shared_ptr<ProtoNetWorkMessage::pvp_player_score_info> m_playerData;

    void SetLeagueData(const std::shared_ptr<ProtoNetWorkMessage::pvp_league_score_info>& info, int rank);
    void SetPlayerData(const std::shared_ptr<ProtoNetWorkMessage::pvp_player_score_info>& info, int rank);
    void Clear();

private:
    static const Engine::ClassInfo<GuildPVPItem> s_class;
};

// The guild battlefield map's panel: guild or player scores, the own rank and score, the time left.
class UIGuildPVPWindow : public Engine::Behaviour {
public:
    static constexpr const char* m_btnSelectStr = "ui_common_btn_301";
    static constexpr const char* m_btnNotSelectStr = "ui_common_btn_303";

    Engine::Ref<Engine::SceneObject> m_guildBtn, m_persionBtn, m_ruleBtn, m_rulePanel, m_playerInfoPrefab;
    Engine::Ref<Engine::UI::Sprite> m_guildBtnSprite, m_persionBtnSprite;
    Engine::Ref<Engine::UI::Label> m_ruleLabel, m_rankLabel, m_scoreLabel, m_scoreWord, m_timeLabel;
    // The name column's heading says whose names stand under it.
    Engine::Ref<Engine::UI::Label> m_nameHead;
    Engine::Ref<Engine::SceneObject> m_heads;
    std::vector<Engine::Ref<GuildPVPItem>> m_playerList;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::UI::ScrollView> m_scroll;
    // 0 the guilds' board, 1 the players', 2 the rules in the board's place.
    int m_showType = 0;
    int m_boardType = 0;  // the board the rules give back
    float m_cd = 0;

    void GuildBtnCallBack();
    void PersionBtnCallBack();
    void RuleBtnCallBack();
    void UpdateInfo();
    void TimeUpdate();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { TimeUpdate(); }
    void OnDestroy() override;

private:
    bool m_subscribed = false;
    static const Engine::ClassInfo<UIGuildPVPWindow> s_class;
};

// The shell that the battlefield maps open; closing all windows leaves it.
class UIGuildPVPInfo : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIGuildPVPInfo";
    Engine::Ref<Engine::SceneObject> m_clone;

    eAnchorType SetAnchor() override { return eAnchorType::TopLeft; }
    bool IsShield() override { return false; }
    bool IsIgnoreClose() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIGuildPVPInfo> s_class;
};
