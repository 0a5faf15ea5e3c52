#pragma once

#include <cstdint>
#include <mutex>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "world/units/MonsterBase.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_monster;
}

// The monster units of the current map.
class MonsterManager : public SingleInstance::SingleInstance<MonsterManager> {
public:
    // The new unit, or null when the id is known already.
    MonsterBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                        const MonsterPropertyDef* def);
    MonsterBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();

    // The castle's outer flag: the last living monster of that kind in registry order; the
    // position does not narrow the choice.
    MonsterBase* GetNearFlag(Engine::Vector3 pos) const;

    const UnitMap<MonsterBase>& dic() const { return m_dic; }

    static constexpr std::int32_t kNewShaBaKeOuterFlag = 21;
    UnitMap<MonsterBase> m_dic;

private:
    std::mutex m_lock;
};
