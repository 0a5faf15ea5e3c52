/*
 * Declares a panel of login-day rows and the row type itself. The panel owns the list of rows and
 * points at the activity, while each row keeps its own widgets and the two places its button can
 * take.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

class NewServiceLoginActivityData;
class RewardUsualActivityDataBase;
namespace Engine::UI {
class ScrollView;
}

// One login day of the new-server login: taken free, made up for gold when missed.
class NewServiceLoginPrizeItem : public PrizeItem<NewServiceLoginActivityData, PrizeData> {
public:
    void Init(ActivityDataBase* activityData, PrizeData* data) override;
    // Claims the day, or makes up a missed one for gold.
    void ButtonOnClick() override;

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Label> m_numberText;
    // The button's two places, both measured in OnCreate: alone, and moved aside for the price.
    Engine::Vector3 m_normalPos;
    Engine::Vector3 m_offsetPos;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    // The caption on the button, not the prize itself.
    Engine::Ref<Engine::UI::Label> m_prize;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    std::vector<Engine::Ref<Prop>> m_prop;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<NewServiceLoginPrizeItem> s_class;
};

// The new-server login's panel; its rows are laid out a frame after they are filled.
class NewServiceLoginActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void Open() override;
    void Close() override;
    // Refills the rows only; the captions and the countdown change through Init.
    void StateChange() override { RefreshRows(); }
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;

    Engine::Ref<Engine::SceneObject> m_countdownObj;
    Engine::Ref<Engine::UI::Label> m_noOpent;
    Engine::Ref<Engine::UI::Label> m_countdownTitle;
    Engine::Ref<Engine::UI::Label> m_countdownContent;
    Engine::Ref<Engine::SceneObject> m_child;
    Engine::Ref<Engine::UI::ScrollView> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    // Row i shows prize i of the activity, and PrizeRefresh depends on that order.
    std::vector<Engine::Ref<NewServiceLoginPrizeItem>> m_prizes;
    // Not owned. Null before the first Init and after one with an activity of another type.
    RewardUsualActivityDataBase* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RefreshRows();
    // Needs m_data to be set when it starts; RefreshRows checks that.
    Engine::Routine RowRoutine();
    static const Engine::ClassInfo<NewServiceLoginActivityPanel> s_class;
};
