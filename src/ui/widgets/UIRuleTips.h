#pragma once

#include <optional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine::UI {
class Label;
class ScrollView;
}  // namespace Engine::UI

// A scrollable rules text under a title. The texts live in UIRuleTipsWnd's shared fields, so a
// request made before the layout exists is shown once it does.
class UIRuleTips : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    bool misJoinDepthManage() override { return true; }

    // Without a title the default rules title is used.
    void SetRuleLabel(const std::string& text, const std::optional<std::string>& title = std::nullopt);
    void SetLabelInfos(const std::string& title, const std::string& text);

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIRuleTips> s_class;
};

// The rules window's content.
class UIRuleTipsWnd : public Engine::Behaviour {
public:
    static std::string& g_TitleLabel();
    static std::string g_RuleTipsLabel;

    void Refresh();
    void Close();

    Engine::Ref<Engine::SceneObject> m_RuleCloseBtn;
    Engine::Ref<Engine::UI::Label> m_TitleLabel;
    Engine::Ref<Engine::UI::ScrollView> m_RuleScrollView;
    Engine::Ref<Engine::UI::Label> m_RuleTipsLabel;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIRuleTipsWnd> s_class;
};
