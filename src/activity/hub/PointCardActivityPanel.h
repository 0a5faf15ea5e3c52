/*
 * Declares the hub panel that draws the card state held in a PointCardActivityDataBase and answers
 * presses on its three buttons. Claim takes the bought flag, the button and the card type as
 * arguments, so one routine can serve whichever card is meant. Both results of a claim end in
 * PointCardChange.
 */
#pragma once

#include <cstdint>

#include "activity/hub/ActivityPanelBase.h"

class PointCardActivityDataBase;

// The time cards' panel: one year card, or two month cards side by side; a bought card's daily
// gold is taken here.
class PointCardActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;

    void ButtonOnClick();
    void Button1OnClick();
    void Button2OnClick();
    void PointCardChange(std::int32_t cardType);
    // Success and failure are forwarded alike: PointCardChange gets the card type but not the
    // outcome.
    void PointCardReceiveSuccess(std::int32_t cardType) { PointCardChange(cardType); }
    void PointCardReceiveFail(std::int32_t cardType) { PointCardChange(cardType); }

    Engine::Ref<Engine::SceneObject> m_other;
    Engine::Ref<Engine::UI::Label> m_buyReceive;
    Engine::Ref<Engine::UI::Label> m_evedayReceive;
    Engine::Ref<Engine::UI::Label> m_surplusDays;
    Engine::Ref<Engine::UI::Label> m_buttonText;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::SceneObject> m_monthCard;
    Engine::Ref<Engine::UI::Label> m_tips;
    // From here the fields come in left and right pairs, so a part added to one side needs its
    // twin on the other.
    Engine::Ref<Engine::UI::Label> m_leftName, m_rightName;
    Engine::Ref<Engine::UI::Label> m_leftPrice, m_rightPrice;
    Engine::Ref<Engine::UI::Label> m_leftTips1, m_rightTips1;
    Engine::Ref<Engine::UI::Label> m_leftNumber1, m_rightNumber1;
    Engine::Ref<Engine::UI::Label> m_leftTips2, m_rightTips2;
    Engine::Ref<Engine::UI::Label> m_leftNumber2, m_rightNumber2;
    Engine::Ref<Engine::UI::Label> m_leftTime1, m_rightTime1;
    Engine::Ref<Engine::UI::Button> m_leftButton, m_rightButton;
    Engine::Ref<Engine::UI::Label> m_leftButtonText, m_rightButtonText;
    // Null until a data object is bound, so code that reads it must allow for that.
    PointCardActivityDataBase* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Buys (through the recharge page) or takes today's gold of one card.
    void Claim(bool bought, Engine::UI::Button* button, std::int32_t cardType);
    bool m_initing = false;
    static const Engine::ClassInfo<PointCardActivityPanel> s_class;
};
