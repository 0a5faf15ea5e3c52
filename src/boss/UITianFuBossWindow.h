#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Button;
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace UI
}  // namespace Engine
class Prop;
class TalentBossDef;

// The talent-boss tab of the boss hub: the current boss, the energy, the pool level and the
// challenge, mop-up, level-up, refresh and energy-buy actions. Everything it shows comes from the
// talent-boss manager; every manager update redraws it.
class UITianFuBossWindow : public BossCollection {
public:
    static constexpr const char* kTipsName = "TianFuBossTip";

    // Set in the layout.
    Engine::Ref<Engine::Animator> m_ani;
    std::vector<Engine::Ref<Prop>> m_awards;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_effectList;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close(Engine::SceneObject* sender);
    bool CheckCanTip() const { return true; }

    void Challenge();
    void SaoDangBtnCallBack();
    void PoolLvUp();
    void OpenBuyPanel();
    void RefreshBossOnClick();
    void BuyJingLiBtnOnClick();
    void UseItemBtnOnClick();
    void CloseRewardPanel();
    void CloseBuyPanel();
    void ShowSaoDangReward();
    void ShowEffect(std::int32_t quality);
    void SetBuyPanelInfo();
    // A purchase is left today: within the table's and the VIP level's allowance.
    static bool CanBuy();

    const TalentBossDef* CurrentBoss() const;
    std::int64_t JingLiDanCount() const;
    std::int32_t CurrentBuyPrice() const { return m_currentBuyPrice; }
    const std::vector<std::string>& RewardStr() const { return rewardstr; }

    Engine::Ref<Engine::UI::Texture> m_icon;
    Engine::Ref<Engine::UI::Label> m_monsterName, m_costJingLi, m_poolLv, m_lvProgress, m_lvItemName,
        m_myJingLiValue, m_refreshPrice, m_UnlockDesLabel, m_saoDangBtnLabel, m_buy_ContentText,
        m_buy_canBuyCount, m_buy_haveItemCont;
    Engine::Ref<Engine::SceneObject> m_lvUpBtn, m_recoverBtn, m_refreshBtn, m_challengeBtn, m_saoDangBtn,
        m_buyPanel, m_buyBtn, m_useBtn, m_closeBtn, m_rewardPanel, m_rewardCloseBtn;
    Engine::Ref<Engine::UI::Sprite> m_lvUpSprite;
    Engine::Ref<Engine::UI::Button> m_buyButton;
    std::vector<Engine::Ref<Prop>> m_rewardItems;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowReward(bool wait);
    Engine::Routine ShowEffectAndFresh();
    void RefreshNow();
    void AskRefresh();

    std::int64_t m_haveCount = 0;
    std::int32_t m_needCount = 0;
    bool m_assetFull = false;
    std::int32_t m_currentBuyPrice = 0;
    // The buy button's own face, put back once a purchase is left again.
    std::string m_buyBtnFace;
    bool isCanShow = false;
    std::vector<std::string> rewardstr;
    bool m_subscribed = false;
    static const Engine::ClassInfo<UITianFuBossWindow> s_class;
};
