#pragma once

#include <vector>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "world/scene/MiniPosInfo.h"

#include "core/SingleInstance.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/units/MonsterBase.h"
#include "world/units/UnitDistanceList.h"
#include "world/units/UnitMap.h"

namespace ProtoNetWorkMessage {
class gs2c_look_info_monster;
}
namespace OrrinCommon {
class CreaterBase;
}
namespace Engine {
class SceneObject;
}
class MonsterXmlConfig;
struct MonsterInfo;

// The monster units of the current map.
class MonsterManager : public SingleInstance::SingleInstance<MonsterManager> {
public:
    // The new unit, or null when the id is known already.
    MonsterBase* Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                        const MonsterPropertyDef* def);
    MonsterBase* Find(std::int64_t id) const { return m_dic.Find(id); }
    bool Del(std::int64_t id);
    void Clear();

    // The nearest attackable monster within range, never 20 or farther.
    MonsterBase* GetNear(Engine::Vector3 v, float range) const;
    // Attackable monsters within range, with their distances.
    void GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v, float range);
    // The same search, appended in registry order.
    void GetNearList(UnitDistanceList* list, Engine::Vector3 v, float range);
    void GetFocusMonsters(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v, float range);

    // The castle's outer flag: the last living monster of that kind in registry order; the
    // position does not narrow the choice.
    MonsterBase* GetNearFlag(Engine::Vector3 pos) const;

    const UnitMap<MonsterBase>& dic() const { return m_dic; }
    // Radar dots of the monsters whose scene position is strictly nearer than `distance` to the
    // own unit.
    std::vector<MiniPosInfo> GetMonsterPos(float distance) const;

    // Model pools: each body model of the map's spawns is loaded once and cloned up to its limit.
    void LoadMonster(const MonsterXmlConfig& monsterConfig);
    void LoadMonster(const std::vector<MonsterInfo>& spawns);
    Engine::SceneObject* Spawn(const std::string& name);
    void Free(Engine::SceneObject* obj);
    int GetLimitNumber(const std::string& name);
    void AddMonsterSuccess(bool b, Engine::SceneObject* obj);
    void AddNumWhenNotEnough(const std::string& name, int limitNum, Engine::SceneObject* obj);
    std::size_t PoolSize(const std::string& name) const;

    // Owner names, stamped with the server clock in seconds.
    struct OwnerInfo {
        std::string name;
        std::int64_t time = 0;
    };
    void UpdateMonsterOwner(std::int64_t pMonsterID, const std::string& pOwnerName, std::int64_t pUpdateTime);
    // The owner's name while it is fresher than 16 s by the server clock, else null (and forgotten).
    const std::string* GetMonsterOwnerName(std::int64_t pMonsterID);
    void ClearOwnerInfos() { m_ownerInfos.clear(); }

    static constexpr int PreMonsterSpecial = 1;
    static constexpr int PreMonsterCountMin = 2;
    static constexpr int PreMonsterCountMax = 32;
    int LoadMonsterCount = 0;
    int TrueLoadMonsterCount = 0;
    int MonsterCount = 0;

    static constexpr std::int32_t kNewShaBaKeOuterFlag = 21;
    UnitMap<MonsterBase> m_dic{UnitIndex::Kind::Monster};

    std::map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> monsterPool;
    std::map<std::string, int> monsterPoolCount;
    Engine::Ref<Engine::SceneObject> mMonsterPool;

private:
    Engine::SceneObject* PoolHolder();
    void ClearPools();

    std::mutex m_lock;
    std::vector<std::unique_ptr<OrrinCommon::CreaterBase>> m_loads;
    std::map<std::int64_t, OwnerInfo> m_ownerInfos;
};
