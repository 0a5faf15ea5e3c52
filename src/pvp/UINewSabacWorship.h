#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "pvp/SabacWorshipDataMgr.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI
class PlayerModel;

// The castle worship window; its content is UINewSabacWorshipWnd. The command is the castle kind.
class UINewSabacWorship : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UINewSabacWorship";

    void Hide() override;
    bool IsShield() override { return true; }
    void SetCommand(const std::string& command) override;
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UINewSabacWorship> s_class;
};

// The worship window's content: the holder's name and model, rules, what each worship gives and
// costs, the level limit and the coin and gold worship buttons.
class UINewSabacWorshipWnd : public Engine::Behaviour {
public:
    void InitTips();
    void InitData();
    void InitModel(const CastellanInfos& info, Engine::SceneObject* heroPos);
    void ReqWorship(SabacWorshipType kind);
    void ReqGoWorship(SabacWorshipType kind);
    void LookHeroInfosOnClick();
    void HeroHide();

    Engine::Ref<Engine::UI::Label> m_TitleLabel;
    Engine::Ref<Engine::SceneObject> m_CloseBtn;
    Engine::Ref<Engine::UI::Label> m_NameLabel;
    Engine::Ref<Engine::UI::Button> m_CoinWorshipBtn, m_GoldWorshipBtn;
    Engine::Ref<Engine::SceneObject> m_NoHero, m_HeroPos;
    Engine::Ref<Engine::UI::Label> m_LimitLevel, m_RuleTitle, m_RuleText, m_RewardTipsTitle;
    Engine::Ref<Engine::UI::Label> m_CoinWorshipTips, m_CoinRewardsLabel, m_CoinTipsLabel;
    Engine::Ref<Engine::UI::Label> m_GoldWorshipTips, m_GoldRewardsLabel, m_GoldTipsLabel;
    Engine::Ref<PlayerModel> m_player;
    std::int32_t iLimitLv = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UINewSabacWorshipWnd> s_class;
};
