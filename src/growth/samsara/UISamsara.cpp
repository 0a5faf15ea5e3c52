/*
 * Loads the samsara window's layout, finds the SamsaraPanel in it and turns text commands into tab
 * choices. Both the end of loading and each Show go through ApplyPending, which opens the
 * commanded tab or, with no command, raises SamsaraShow so that the panel picks its first tab.
 */
#include "growth/samsara/UISamsara.h"

#include "growth/samsara/SamsaraPanel.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UISamsara> UISamsara::s_class = Engine::ClassInfo<UISamsara>("UISamsara");

void UISamsara::OnStart() {
    // The load may finish after the window is gone; the Ref then gives null and the result is
    // dropped.
    Engine::Ref<UISamsara> self(this);
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* root) {
        if (UISamsara* window = self.Get())
            window->MeshInitOver(ok, root);
    });
}

void UISamsara::MeshInitOver(bool ok, Engine::SceneObject* root) {
    if (!ok || !root)
        return;
    m_panel = Engine::Ref<SamsaraPanel>(root->GetComponentInChildren<SamsaraPanel>(true));
    ApplyPending();
}

void UISamsara::ApplyPending() {
    if (m_command.empty()) {
        UIEM::instance().OnEvent(UIEventEnum::SamsaraShow);
        return;
    }
    SetCommand(m_command);
    // SetCommand receives m_command itself by reference, so clearing it any earlier would empty
    // the text being compared.
    m_command.clear();
}

void UISamsara::Show() {
    UIPanelBase::Show();
    ApplyPending();
}

void UISamsara::Hide() {
    UIPanelBase::Hide();
}

void UISamsara::SetCommand(const std::string& command) {
    m_command = command;
    SamsaraPanel* panel = m_panel.Get();
    if (!panel)
        return;
    // An unknown command leaves the current tab alone.
    if (command == "1")
        panel->OnClickLunHui();
    else if (command == "2")
        panel->OnClickTaoZhuang();
    else if (command == "3")
        panel->OnClickJinJie();
    else if (command == "4")
        panel->OnClickLiuDaoLunHui();
    else if (command == "5")
        panel->OnClickMiJing();
}
