#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

class Trap;

// The traps the server reported on the current map, by server id.
class TrapManager : public SingleInstance::SingleInstance<TrapManager> {
public:
    // Creates, places and registers a trap. A server id already registered is refused with an
    // error line and nothing is made: the first trap stays.
    bool Add(std::int64_t serverID, std::int32_t id, Engine::Vector3 pos);
    // An id that is not registered changes nothing.
    void Remove(std::int64_t id);
    // Destroys every trap (leaving the map or the world) and empties the registry.
    void Clear();

    Trap* Find(std::int64_t id) const;
    std::size_t Count() const { return m_dic.size(); }

    std::unordered_map<std::int64_t, Engine::Ref<Trap>> m_dic;
};
