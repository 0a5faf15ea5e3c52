/*
 * Declares a panel that holds Refs to its scene parts and a plain pointer to the fund it shows.
 * OnCreate fills the Refs, Init sets the pointer and draws, and later calls redraw from that same
 * pointer.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "platform/Routine.h"

class GrowthFundActivityData;
namespace Engine::UI {
class ScrollView;
}

// The growth fund's panel: bought once for gold at a VIP level, then its level prizes are taken.
class GrowthFundActivityPanel : public ActivityPanelBase {
public:
    // 0 while no fund data is bound.
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    // Opening and closing both run a full Init on the data already held, which is null before the
    // first successful Init.
    void Open() override { Init(ActivityDataBaseOf()); }
    void Close() override { Init(ActivityDataBaseOf()); }
    void StateChange() override;
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;

    void ButtonOnClick();
    void VipChange(std::int32_t vipLevel);
    void GrowthFundReminder(bool show);

    Engine::Ref<Engine::UI::Label> m_content;
    Engine::Ref<Engine::UI::Label> m_vipTips;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_buttonText;
    Engine::Ref<Engine::SceneObject> m_yetBuy;
    Engine::Ref<Engine::SceneObject> m_child;
    Engine::Ref<Engine::UI::ScrollView> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<SpriteArray> m_array;
    // Row i shows prize i of m_data; there may be more rows than prizes.
    std::vector<Engine::Ref<ActivityPrizeItem>> m_prizes;
    // Not owned; null until Init receives growth fund data, and null again if it receives another
    // type.
    GrowthFundActivityData* m_data = nullptr;
    Engine::Ref<Engine::SceneObject> m_growthFundReminder;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ActivityDataBase* ActivityDataBaseOf() const;
    // Button sprite, text and the bought mark for a player of `vipLevel`.
    void ShowBuyState(std::int32_t vipLevel);
    void RefreshPrizes();
    // Second half of RefreshPrizes, run a frame later.
    Engine::Routine PrizeRoutine();
    static const Engine::ClassInfo<GrowthFundActivityPanel> s_class;
};
