/*
 * Loads the boss hub's layout and turns a text command into the selected tab. SetCommand writes
 * the type into BossCollectionPanel's static selection before it raises BossCollection_Open, so
 * the choice is in place when the event goes out. MeshInitOver replays a stored command once the
 * layout is there, or raises the plain open event if there is none.
 */
#include "boss/UIWorldBoss.h"

#include "boss/BossCollectionPanel.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<UIWorldBoss> UIWorldBoss::s_class = Engine::ClassInfo<UIWorldBoss>("UIWorldBoss");

void UIWorldBoss::OnStart() {
    Engine::Ref<UIWorldBoss> self(this);
    // Loading may finish after the window is gone, so the callback goes through a Ref and checks
    // it.
    LoadLayout(Name, Name, [self](bool ok, Engine::SceneObject* root) {
        if (UIWorldBoss* window = self.Get())
            window->MeshInitOver(ok, root);
    });
}

void UIWorldBoss::MeshInitOver(bool ok, Engine::SceneObject* root) {
    if (!ok || !root)
        return;
    if (m_command.empty()) {
        UIEM::instance().OnEvent(UIEventEnum::BossCollection_Open);
        return;
    }
    SetCommand(m_command);
    m_command.clear();
}

void UIWorldBoss::Show() {
    UIPanelBase::Show();
    UIEM::instance().OnEvent(UIEventEnum::BossCollection_Open);
}

void UIWorldBoss::Hide() {
    UIPanelBase::Hide();
}

void UIWorldBoss::SetCommand(const std::string& command) {
    m_command = command;
    const BossCollectionPanel::BossCollection_Type type = BossCollectionPanel::TypeOfCommand(command);
    if (type == BossCollectionPanel::BossCollection_Type::None)
        return;
    BossCollectionPanel::m_selectedType = type;
    UIEM::instance().OnEvent(UIEventEnum::BossCollection_Open);
}
