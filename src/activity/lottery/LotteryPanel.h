#pragma once

#include <cstdint>
#include <vector>

#include "activity/lottery/LotteryManager.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// The treasure lottery's draw page: the prizes on show, the one-, ten- and twenty-draw buttons
// priced in ingots or, when the bag holds enough keys, in keys, and the player's money.
class LotteryPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_oneBtn, m_tenBtn, m_fiftyBtn;
    std::vector<Engine::Ref<Prop>> m_leftProps, m_rightProps;
    Engine::Ref<Engine::SceneObject> m_creditShop, m_goRecharge;
    Engine::Ref<Engine::UI::Label> m_gold, m_credit;
    Engine::Ref<Engine::UI::Sprite> m_oneCost, m_TenCost, m_TwenCost;
    Engine::Ref<Engine::UI::Sprite> m_keySprite1, m_keySprite10, m_keySprite20;
    Engine::Ref<Engine::UI::Label> m_keyNumber1, m_keyNumber10, m_keyNumber20;
    Engine::Ref<Engine::UI::Label> oneCostLabel, tenCostLabel, fiftyCostLabel;
    Engine::Ref<Engine::UI::Label> m_tips;
    std::int32_t oneCostNum = 0, tenCostNum = 0, fiftyCostNum = 0;
    std::int32_t lotteryKeyID = 0;
    std::int64_t LastClickFrame = -1000;

    // The window has loaded: prizes, prices, money.
    void Init();
    void InitPrizeItems();
    void SetVipDiscount();
    void SetMoneyInfo();
    void RefreshKeyNum();
    // A draw button of size 1, 10 or 20.
    void OnClickDraw(std::int32_t size);
    void SendLottery(eLotteryType type);
    void OnClickCreditShop();
    void OnClickRecharge();

    // The frames a draw button of that size waits after an accepted click.
    static std::int32_t FrameGap(std::int32_t size);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::int64_t KeyCount() const;
    bool m_bound = false;
    static const Engine::ClassInfo<LotteryPanel> s_class;
};
