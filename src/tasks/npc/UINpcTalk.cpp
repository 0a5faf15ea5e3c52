/*
 * Hosts the NPC dialogue window and raises Npc_Click for the current NPC once the layout is ready
 * and at each later Show. m_isb records that readiness and ties the asynchronous load to Show.
 */
#include "tasks/npc/UINpcTalk.h"

#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<UINpcTalk> UINpcTalk::s_class = Engine::ClassInfo<UINpcTalk>("UINpcTalk");

namespace {

// Raised even without an NPC; the definition is then null.
void RaiseNpcClick() {
    NPCBase* npc = NpcManager::HasInstance() ? NpcManager::instance().CurrentNpc.Get() : nullptr;
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Npc_Click, npc ? npc->m_def : nullptr);
}

}  // namespace

void UINpcTalk::OnStart() {
    // The window may be destroyed before the load ends, so the callback checks this Ref first.
    const Engine::Ref<UINpcTalk> self(this);
    LoadLayout(Name, Name, [self](bool b, Engine::SceneObject* obj) {
        if (UINpcTalk* window = self.Get())
            window->InitMeshOver(b, obj);
    });
}

void UINpcTalk::InitMeshOver(bool b, Engine::SceneObject* obj) {
    (void)obj;
    if (!b)
        return;
    m_isb = true;
    RaiseNpcClick();
}

void UINpcTalk::Show() {
    UIPanelBase::Show();
    // A Show before the layout has loaded raises nothing; InitMeshOver makes up for it when
    // loading succeeds.
    if (m_isb)
        RaiseNpcClick();
}

void UINpcTalk::Hide() {
    UIPanelBase::Hide();
    // Hiding the dialogue also clears the selected character and tells the scene.
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>());
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>());
}

void UINpcTalk::OnDestroy() {
    // Cleared so that a Show after this raises nothing until a layout has loaded again.
    m_isb = false;
    UIPanelBase::OnDestroy();
}

ORRIN_REGISTER {
    UnitHooks::OpenNpcTalk().Set(
        [] { UIManager::instance().OpenUI<UINpcTalk>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
