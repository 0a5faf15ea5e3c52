#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Label;
}
}  // namespace Engine

// The time-limited activity window; the hot-update module builds its tabs and fills its pages.
class UITimeLimitActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UITimeLimitActivity";

    bool IsShield() override { return true; }
    bool misJoinDepthManage() override { return true; }

protected:
    void OnStart() override;
};

class TimeLimitActivityTab;

// The window's body. Each time it shows it hands itself to the module, which names the tabs and
// which page shows; the body itself decides nothing.
class TimeLimitActivityWindow : public Engine::Behaviour {
public:
    struct Tab {
        std::int32_t activityId = 0;
        std::string caption;
    };

    // The module's side: the tabs in order, the selected one, the page shown and tab dots.
    void SetTabs(const std::vector<Tab>& tabs);
    void SelectTab(std::int32_t activityId);
    // Shows the child of "Pages" with that name and hides the others; false when there is none.
    bool ShowPage(const std::string& pageName);
    void SetTabReminder(std::int32_t activityId, bool show);

    const std::vector<Tab>& tabs() const { return m_tabList; }
    std::int32_t selected() const { return m_selected; }
    // The page shown now, empty when none.
    std::string shownPage() const;

    void OnTabClick(std::int32_t activityId);
    void Close();

    Engine::Ref<Engine::SceneObject> m_tabGrid;
    Engine::Ref<Engine::SceneObject> m_pages;
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    std::vector<Engine::Ref<TimeLimitActivityTab>> m_tabs;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void AskForTabs();

    // The pages subscribe while the layout is built: the first ask waits for the first frame.
    bool m_started = false;
    std::vector<Tab> m_tabList;
    std::int32_t m_selected = 0;
    static const Engine::ClassInfo<TimeLimitActivityWindow> s_class;
};

// One tab of the window: its activity, caption, check mark and red dot.
class TimeLimitActivityTab : public Engine::Behaviour {
public:
    std::int32_t m_activityId = 0;
    Engine::Ref<Engine::UI::Label> m_label;
    Engine::Ref<Engine::SceneObject> m_check;
    Engine::Ref<Engine::SceneObject> m_reminder;
    Engine::Ref<TimeLimitActivityWindow> m_window;

    void OnClick();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<TimeLimitActivityTab> s_class;
};
