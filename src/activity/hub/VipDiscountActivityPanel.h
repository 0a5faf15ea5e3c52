/*
 * Declares the panel and its rows. The panel holds references to the rows and a plain pointer to
 * the activity data, and passes each row one prize of that data. The server's results reach the
 * panel as a prize index, which it compares with the index each row reports.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "platform/Color.h"

class VipDiscountActivityData;
namespace Engine::UI {
class ScrollView;
}

// One package of the VIP discount: bought for gold once the VIP level is reached.
class VipDiscountPrizeItem : public PrizeItem<RewardActivityDataBase, PrizeData> {
public:
    // One key for the whole class: once the player ticks the box on one package, the question is
    // skipped for the others too.
    static constexpr const char* m_dontShowName = "VipDiscountPrizeItem";

    void Init(ActivityDataBase* activityData, PrizeData* data) override;
    // Asks to buy, or says why not.
    void ButtonOnClick() override;
    void TakeReward();
    void ToggleAction(bool state);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_price1;
    Engine::Ref<Engine::UI::Label> m_price2;
    Engine::Color m_topNormal{1, 1, 1, 1}, m_bottomNormal{1, 1, 1, 1}, m_outlineNormal{0, 0, 0, 1};
    Engine::Color m_topDisabled{0.5f, 0.5f, 0.5f, 1}, m_bottomDisabled{0.5f, 0.5f, 0.5f, 1},
        m_outlineDisabled{0, 0, 0, 1};
    // Colours of the second price: white while the package can be bought, red while it can't.
    Engine::Color m_normal{1, 1, 1, 1}, m_disabled{1, 0, 0, 1};
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    std::vector<Engine::Ref<Prop>> m_prop;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<VipDiscountPrizeItem> s_class;
};

// The VIP discount's panel: its run, a countdown and one package row per VIP level.
class VipDiscountActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void Open() override;
    void Close() override;
    // Redraws the rows only. The not-open text and the countdown labels are switched in Init,
    // which Open and Close run.
    void StateChange() override { Refresh(); }
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;
    void Refresh();

    Engine::Ref<Engine::SceneObject> m_countdownObj;
    Engine::Ref<Engine::UI::Label> m_noOpent;
    Engine::Ref<Engine::UI::Label> m_countdownTitle;
    Engine::Ref<Engine::UI::Label> m_countdownContent;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<VipDiscountPrizeItem>> m_prizes;
    // Not owned here. Init alone sets it, and OnUpdate reads through it on each update, so the
    // data must outlive its use by the panel or be replaced through Init.
    VipDiscountActivityData* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static const Engine::ClassInfo<VipDiscountActivityPanel> s_class;
};
