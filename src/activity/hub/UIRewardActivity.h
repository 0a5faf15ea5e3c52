#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "ui/framework/UIPanelBase.h"

class RewardActivityButton;
class RewardActivityTabButton;
namespace Engine::UI {
class ScrollView;
}

// The reward-activity window's shell; its body is RewardActivity.
class UIRewardActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIRewardActivity";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }
    void MeshSetOver() override;
    void Show() override;
    void Hide() override;
    void SetCommand(const std::string& command) override;

protected:
    void OnStart() override;
};

// One activity in the column.
class RewardActivityButton : public Engine::Behaviour {
public:
    static constexpr std::int32_t growthFundId = 36;

    // `activity` may be an entry that only opens a window of its own (the open-server activity):
    // it has a name and a panel type but no reward data.
    void Init(ActivityDataBase* activity, ActivityPanelBase* prizePanel);
    void UnInit();
    void ButtonOnClick();
    void Normal();
    void Disabled();
    void Reminder();

    // The entry's reward data; null for an entry that only opens a window of its own.
    RewardActivityDataBase* data() const { return dynamic_cast<RewardActivityDataBase*>(m_activity); }
    ActivityPanelBase* panel() const { return m_panel.Get(); }

    Engine::Ref<SpriteArray> m_spriteArray;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Sprite> m_sprite;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::SceneObject> m_reminder;
    ActivityDataBase* m_activity = nullptr;
    Engine::Ref<ActivityPanelBase> m_panel;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<RewardActivityButton> s_class;
};

// One tab of the window.
class RewardActivityTabButton : public Engine::Behaviour {
public:
    eActivityTabType type() const { return m_type; }
    void Init();
    void UnInit();
    void ButtonOnClick();
    void Normal();
    void Disabled();
    void Reminder(bool show);

    eActivityTabType m_type = eActivityTabType::None;
    Engine::Ref<Engine::UI::Button> m_button;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<Engine::SceneObject> m_toggle;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<RewardActivityTabButton> s_class;
};

// The window's body: the tabs, the activity column and the panel of the selected activity.
class RewardActivity : public Engine::Behaviour {
public:
    static ActivityDataBase* current() { return g_current; }

    void Show();
    void TabButtonOnClick(RewardActivityTabButton* tab);
    void ActivityButtonOnClick(RewardActivityButton* button);
    void ExitOnClick();
    ActivityPanelBase* GetActivityPanel(eActivityPanelType type) const;
    ActivityPanelBase* GetActivityPanel(std::int32_t activityId) const;
    void ActivityReminder(std::int32_t activityId, const std::function<void()>& callback);

    Engine::Ref<Engine::UI::Grid> m_tabGrid;
    Engine::Ref<Engine::UI::ScrollView> m_view;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_activity;
    std::vector<Engine::Ref<RewardActivityTabButton>> m_tabButton;
    std::vector<Engine::Ref<RewardActivityButton>> m_activityButton;
    std::vector<Engine::Ref<ActivityPanelBase>> m_activityPanel;
    RewardActivityTabButton* m_currentTab = nullptr;
    RewardActivityButton* m_current = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Refresh(eActivityTabType tabType);
    void ResetPanel();
    void InitTabs();
    void Rebuild(const std::vector<ActivityDataBase*>& list);
    // Rebuilds the column and keeps the selected activity's button and panel selected.
    void RebuildAndReselect(const std::vector<ActivityDataBase*>& list);
    void UnInitPanels();
    // The panel of the activity, when it is the selected button's.
    ActivityPanelBase* Target(std::int32_t activityId) const;
    bool Shown() const;

    void OnShow();
    void OnTabClick(RewardActivityTabButton* tab);
    void OnButtonClick(RewardActivityButton* button);
    void OnRewardOpen(std::int32_t id);
    void OnRewardClose(std::int32_t id);
    void OnDailyOpen(std::int32_t id);
    void OnDailyClose(std::int32_t id);
    void OnStateChange(std::int32_t id);
    void OnReceiveSuccess(std::int32_t id, std::int32_t prizeIndex);
    void OnReceiveFail(std::int32_t id, std::int32_t prizeIndex);
    void OnPrizeRefresh(std::int32_t id, std::int32_t prizeIndex);

    static ActivityDataBase* g_current;
    static const Engine::ClassInfo<RewardActivity> s_class;
};
