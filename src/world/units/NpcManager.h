#pragma once

#include <vector>

#include <cstdint>
#include "world/scene/MiniPosInfo.h"

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "world/units/NPCBase.h"
#include "world/units/UnitMap.h"

class NpcDef;
namespace ProtoNetWorkMessage {
class gs2c_look_info_npc;
}

// The NPC units of the current map.
class NpcManager : public SingleInstance::SingleInstance<NpcManager> {
public:
    // The new unit (an NPCMine or NPCTransport by the row's first function), or null when the id
    // is known already.
    NPCBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_npc& msg);
    NPCBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    // Radar dots of the NPCs strictly nearer than `distance` to the own unit.
    std::vector<MiniPosInfo> GetNpcPos(float distance) const;
    // The unit of an NPC config id; the last one in registry order when several match.
    NPCBase* Find(std::int32_t configId) const;
    bool Del(std::int64_t id);
    void Clear();
    // The NPC units of either config id in the scene recompute their task head marks.
    void SetState(std::int32_t startNpcId, std::int32_t endNpcId) const;

    Engine::Ref<NPCBase> CurrentNpc;
    std::int32_t WuHunTaskNpcId = 0;
    // The NPC whose service window opens without walking to it, and that service's function type.
    const NpcDef* _noNpcDef = nullptr;
    std::int32_t _noNpcType = 0;
    UnitMap<NPCBase> m_dic{UnitIndex::Kind::Npc};
};
