#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "world/units/GameCharacterInfo.h"

// The monster units of the current map, in registry order, as far as the shared rules read
// them; the world units subsystem completes them.
class MonsterManager : public SingleInstance::SingleInstance<MonsterManager> {
public:
    struct Monster {
        std::int64_t id = 0;
        // An eMonsterType value.
        std::int32_t monsterType = 0;
        bool dead = false;
        std::shared_ptr<GameCharacterInfo> info;
    };

    // The castle's outer flag: the last living monster of that kind; the position does not narrow
    // the choice.
    const Monster* GetNearFlag(Engine::Vector3 pos) const {
        (void)pos;
        const Monster* flag = nullptr;
        for (const Monster& m : m_monsters)
            if (!m.dead && m.monsterType == kNewShaBaKeOuterFlag)
                flag = &m;
        return flag;
    }

    static constexpr std::int32_t kNewShaBaKeOuterFlag = 21;
    std::vector<Monster> m_monsters;
};
