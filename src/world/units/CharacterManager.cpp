#include "world/units/CharacterManager.h"

#include "platform/SceneObject.h"
#include "world/units/MonsterManager.h"
#include "world/units/NpcManager.h"

void CharacterManager::Clear() {
    if (NpcManager::HasInstance()) {
        NpcManager& npcs = NpcManager::instance();
        for (const auto& npc : npcs.m_npcs)
            if (NPCBase* n = npc.Get())
                Engine::Destroy(n->sceneObject());
        npcs.m_npcs.clear();
        npcs.CurrentNpc.Reset();
    }
    if (MonsterManager::HasInstance())
        MonsterManager::instance().m_monsters.clear();
}

void CharacterManager::ClearX() {
    // No pet records are held yet, so this is the whole clearing.
    Clear();
}
