#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "world/units/NPCBase.h"

// The mines of the current map, as far as the unit registry needs them.
class MineManager : public SingleInstance::SingleInstance<MineManager> {
public:
    void AddMine(NPCMine* mine) { MineList.emplace_back(mine); }
    // Forgets the mine of that unit id; whether it held one.
    bool Del(std::int64_t id) {
        for (auto it = MineList.begin(); it != MineList.end(); ++it) {
            NPCMine* mine = it->Get();
            if (!mine || mine->Info().m_ID != id)
                continue;
            MineList.erase(it);
            return true;
        }
        return false;
    }

    std::vector<Engine::Ref<NPCMine>> MineList;
    // The mine being dug at.
    Engine::Ref<NPCMine> CurMine;
};
