/*
 * Opens as a window that works out which NPC function to present and announces it as an Npc_Func
 * event, leaving the drawing to the listeners. getinfo runs after the layout loads and on each
 * Show.
 */
#include "tasks/npc/UINpcFunc.h"

#include "core/GameEventManager.h"
#include "core/GameGlobalData.h"
#include "platform/ClassRegistry.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneEventManager.h"
#include "world/units/NpcManager.h"
#include "world/units/UnitHooks.h"

const Engine::ClassInfo<UINpcFunc> UINpcFunc::s_class = Engine::ClassInfo<UINpcFunc>("UINpcFunc");

void UINpcFunc::OnStart() {
    // The load may finish after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    const Engine::Ref<UINpcFunc> self(this);
    LoadLayout(Name, Name, [self](bool loaded, Engine::SceneObject*) {
        if (UINpcFunc* window = self.Get(); window && loaded)
            window->getinfo();
    });
}

void UINpcFunc::Show() {
    UIPanelBase::Show();
    getinfo();
}

void UINpcFunc::Hide() {
    UIPanelBase::Hide();
    // Closing also drops the selected character, and the event tells the scene so.
    GameGlobalData::instance().set_m_seleteChatacter(Engine::Ref<MessageCharacterController>());
    SEM::instance().OnEvent(Scene::SceneEventEnum::SeleteCharacterChange,
                            Engine::Ref<MessageCharacterController>());
}

void UINpcFunc::getinfo() {
    NpcManager& npcs = NpcManager::instance();
    // This record goes before the selected NPC, whose data is then not sent.
    if (npcs._noNpcDef) {
        GEM::instance().OnEvent(GameSpace::GameEventEnum::Npc_Func, npcs._noNpcDef, npcs._noNpcType);
        return;
    }
    NPCBase* npc = npcs.CurrentNpc.Get();
    // With no NPC selected the event still goes out, with a null definition and 0.
    GEM::instance().OnEvent(GameSpace::GameEventEnum::Npc_Func, npc ? npc->m_def : nullptr,
                            npc ? npc->npcfunc : std::int32_t{0});
}

ORRIN_REGISTER {
    UnitHooks::OpenNpcFunc().Set(
        [] { UIManager::instance().OpenUI<UINpcFunc>(ePanelShowStyle::Nomal, EUICameraType::Normal); });
}
