/*
 * Declares the recharge reward page and its row, which share the job: the page turns one activity
 * message into a list of entries, and a row shows one entry and claims it. Widgets are held
 * through Engine::Ref, and the code tests what Get() returns before using them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/operate/DanChongMgr.h"
#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class SpriteArray;
namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace UI
}  // namespace Engine

// Declared ahead because the page holds references to rows before the row class is defined.
class DanChongPrizeItem;

// The single-recharge page of the time-limited window: one row per tier of the player's payment
// platform, claimable first.
class DanChongRewardActivityPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_activityTimeContent;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_grid;
    // Collected from the children of m_grid in OnCreate; its order decides which entry a row gets.
    std::vector<Engine::Ref<DanChongPrizeItem>> m_prizes;
    Engine::Ref<Engine::UI::Label> m_des;
    // Set by Init from the message. The date label is made from the message itself, not from these
    // two.
    DateTime m_startTime;
    DateTime m_endTime;

    void Init(const ProtoNetWorkMessage::operate_activity* act);
    void Hide();
    void GoToRecharge();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ResetView();

    static const Engine::ClassInfo<DanChongRewardActivityPanel> s_class;
};

// One tier row: amount, claims made of the limit, rewards and the claim button.
class DanChongPrizeItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Label> m_progressLabel;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_prize;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::SceneObject> m_BtnEffect;
    // Empty until Init and again after UnInit; ButtonOnClick does nothing while it is empty.
    std::optional<SinglePayMode> m_data;
    std::int32_t m_prizeIndex = 0;
    static constexpr const char* m_progressFomart = "({0}/{1})";

    void Init(const SinglePayMode& data);
    void UnInit();
    void Normal();
    void Disabled();
    void ButtonOnClick();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<DanChongPrizeItem> s_class;
};
