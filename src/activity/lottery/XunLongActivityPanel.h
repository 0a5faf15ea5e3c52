/*
 * Declares a page that shows one activity at a time and the rows that show its tiers. The panel
 * takes the activity, asks XunLongMgr for the tiers and passes one to each row. A row sends its
 * claim by itself, without going back through the panel.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activity/lottery/XunLongMgr.h"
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

class XunLongPrizeItem;

// The dragon hunt page of the time-limited window: the hunts counted and one row per tier,
// claimable first; its go button leads to the treasure lottery.
class XunLongActivityPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_countLabel;
    Engine::Ref<Engine::UI::Label> m_activityTimeContent;
    Engine::Ref<Engine::UI::ScrollView> m_ScrollView;
    Engine::Ref<Engine::UI::Grid> m_grid;
    // Filled in OnCreate from m_grid. There may be more rows than tiers; the spare ones are
    // hidden.
    std::vector<Engine::Ref<XunLongPrizeItem>> m_prizes;
    Engine::Ref<Engine::UI::Label> m_des;
    // Copy of the activity last given to Init; empty once Init has received null.
    std::optional<ProtoNetWorkMessage::operate_activity> m_currentAct;
    DateTime m_startTime;
    DateTime m_endTime;

    // Accepts null, and also a pointer into XunLongMgr's own storage, since it copies the activity
    // before changing anything there.
    void Init(const ProtoNetWorkMessage::operate_activity* act);
    void Hide();
    void GoToXunLongPanel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ResetView();

    static const Engine::ClassInfo<XunLongActivityPanel> s_class;
};

// One tier row: threshold, items and the claim button.
class XunLongPrizeItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_prize;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_prop;
    Engine::Ref<Engine::SceneObject> m_BtnEffect;
    // The tier on show; empty while the row is unused, and clicks are then ignored.
    std::optional<XunLongDataMode> m_data;

    void Init(const XunLongDataMode& data);
    void ButtonOnClick();
    void Normal();
    void Disabled();
    void ReceivePrizeFail();
    virtual void UnInit();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<XunLongPrizeItem> s_class;
};
