#pragma once

#include <cstdint>
#include <memory>

#include "core/SingleInstance.h"
#include "platform/Vector.h"
#include "world/units/OrderedIdMap.h"

// One drop on the ground. It asks for its own pick-up when the player's character comes within
// 0.8 of it in the ground plane, and may ask again once the character was more than 2 away.
class DropItem {
public:
    DropItem(std::int64_t id, std::int32_t itemId, Engine::Vector3 pos)
        : m_id(id), m_itemId(itemId), m_pos(pos) {}

    static constexpr float kPickDistance = 0.8f;
    static constexpr float kRearmDistance = 2.0f;

    std::int64_t ID() const { return m_id; }
    std::int32_t ItemID() const { return m_itemId; }
    Engine::Vector3 Pos() const { return m_pos; }
    // The player may pick it now (the server's protection for another player is over).
    bool CanPick() const { return m_canPick; }
    void set_CanPick(bool v) { m_canPick = v; }
    bool IsSend() const { return m_isSend; }
    bool PickOver() const { return m_pickOver; }
    void set_PickOver(bool v) { m_pickOver = v; }
    // The player's per-kind pick-up settings allow it.
    bool CanAutoPick() const;

    // The drop's late per-frame step, with the player's position and state.
    void CheckPick(Engine::Vector3 playerPos, bool playerAlive);

private:
    std::int64_t m_id = 0;
    std::int32_t m_itemId = 0;
    Engine::Vector3 m_pos{};
    bool m_canPick = true;
    bool m_isSend = false;
    bool m_pickOver = false;
};

// The drops on the ground, by id, in the order they appeared.
class DropItemManager : public SingleInstance::SingleInstance<DropItemManager> {
public:
    OrderedIdMap<std::shared_ptr<DropItem>> Dic;

    std::shared_ptr<DropItem> Add(std::int64_t id, std::int32_t itemId, Engine::Vector3 pos);
    bool Del(std::int64_t id) { return Dic.Remove(id); }
    void Clear() { Dic.Clear(); }
    // Every drop's pick-up check.
    void LateUpdate(Engine::Vector3 playerPos, bool playerAlive);
};
