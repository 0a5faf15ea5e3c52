#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "core/resources/GameUnitBase.h"
#include "core/resources/MeshControllerBase.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "world/units/OrderedIdMap.h"

class ItemDef;
class ParticleSystemBase;

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

namespace DropItems {

// The drop's display: its floating name and its icon.
class DropItemMeshController : public MeshControllerBase {
public:
    void SetName(const std::string& name);
    void SetTexture(const std::string& sprite);

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_sprite;
};

// One drop on the ground, a pooled object under DropRoot. It asks for its own pick-up when the
// player's character comes within 0.8 of it in the ground plane, once per approach: it asks again
// only after the character was more than 2.0 away.
class DropItem : public GameUnitBase<DropItemMeshController> {
public:
    static constexpr float kPickDistance = 0.8f;
    static constexpr float kRearmDistance = 2.0f;
    static constexpr int kModelWaitFrames = 30;

    // The owner list is kept as given.
    void SetInfo(std::int64_t serverID, Engine::Vector3 pos, std::int32_t itemID,
                 std::vector<std::int64_t> OwnerIdlist);
    // Readies the object for its pool: an idle object never counts as a pickable drop.
    void ReSet();

    std::int32_t ItemID() const { return m_itemID; }
    std::int64_t ServerID() const { return m_serverID; }
    Engine::Vector3 Pos() const { return m_pos; }
    bool IsSend() const { return m_isSend; }
    bool PickOver() const { return m_pickOver; }
    void set_PickOver(bool v) { m_pickOver = v; }
    // The owner rule: the single owner 0 opens it to everyone, else the own unit must be listed.
    bool CanPick() const { return CanPickInfo(); }
    bool CanPickInfo() const;
    // The player's per-kind pick-up switches let auto pick-up take it.
    bool CanAutoPick() const;
    void MeshSetOver() override;

    const ItemDef* itemDef = nullptr;
    int frameCount = 5;
    bool isOver = false;
    int modelWait = 0;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Engine::Routine ShowDropWaitSeconds();
    void ApplyLook();
    void CheckPick();

    std::int32_t m_itemID = 0;
    std::int64_t m_serverID = 0;
    std::vector<std::int64_t> m_ownerIdList;
    Engine::Vector3 m_pos{};
    bool m_isSend = false;
    bool m_pickOver = false;
    Engine::Ref<ParticleSystemBase> psb;
    Engine::RoutineHandle m_show;
};

}  // namespace DropItems

// The persistent parent of every drop: a panel, so the drops' labels and sprites draw in the
// world. It survives map changes; the drops are cleared by hand then.
class DropRoot : public SingleInstance::ComponentSingleInstanceDontDestroy<DropRoot> {
public:
    static constexpr int kLayer = 8;

protected:
    void OnCreate() override;
};

// The drops in view, by their server id, in the order they appeared.
class DropItemManager : public SingleInstance::SingleInstance<DropItemManager> {
public:
    static constexpr const char* PoolName = "DropItemS";

    // An id already registered is ignored.
    void Add(std::int64_t serverID, Engine::Vector3 pos, std::int32_t itemID,
             std::vector<std::int64_t> OwnerIdlist);
    // False for an unknown id.
    bool Del(std::int64_t serverID);
    DropItems::DropItem* Get(std::int64_t serverID) const;
    // The drop objects are destroyed, not pooled.
    void Clear();
    const OrderedIdMap<Engine::Ref<DropItems::DropItem>>& Dic() const { return m_dic; }

private:
    OrderedIdMap<Engine::Ref<DropItems::DropItem>> m_dic;
};
