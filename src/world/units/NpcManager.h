#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "world/units/NPCBase.h"

// The NPC units of the current map, in registry order. The world units subsystem fills it as
// the server reports NPCs.
class NpcManager : public SingleInstance::SingleInstance<NpcManager> {
public:
    void Add(NPCBase* npc) { m_npcs.emplace_back(npc); }
    // The first live NPC with that table id, or none.
    NPCBase* Find(std::int32_t configID) const {
        for (const auto& npc : m_npcs)
            if (NPCBase* n = npc.Get(); n && n->m_configID == configID)
                return n;
        return nullptr;
    }

    Engine::Ref<NPCBase> CurrentNpc;
    std::vector<Engine::Ref<NPCBase>> m_npcs;
};
