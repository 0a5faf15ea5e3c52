/*
 * Keeps the registry of monster units by id, the pools of their models by body name, and the
 * recent owner names. LoadMonster counts the spawns per body and loads each body once; the load's
 * callback clones the model up to a limit, units take copies with Spawn as they start and hand
 * them back with Free as they are destroyed. The searches walk the registry and filter by death,
 * type and distance. A mutex guards deletion and the list searches, while the other walks do not
 * take it.
 */
#include "world/units/MonsterManager.h"

#include <optional>

#include "core/ServerClock.h"
#include "platform/Transform.h"
#include "world/player/MainCharacter.h"
#include "world/units/RadarDots.h"

#include <algorithm>
#include <iterator>

#include "config/IXmlCofig.h"
#include "config/MonsterPropertyDefManager.h"
#include "core/resources/CreaterBase.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/units/GamePlayerInfo.h"

MonsterBase* MonsterManager::Create(std::int64_t id, const ProtoNetWorkMessage::gs2c_look_info_monster& msg,
                                    const MonsterPropertyDef* def) {
    // A known id keeps its unit untouched; the message's new data is not applied to it.
    if (m_dic.Contains(id))
        return nullptr;
    MonsterBase* unit = OrrinCommon::GameUnitCreater::CreateGameUnit<MonsterBase>();
    // The info must be filled first: the position set next is read from it.
    unit->Info().SetInfo(msg, eObjectType::NTYPE_MONSTER, false, def);
    unit->transform()->set_position(unit->Info().m_pos);
    unit->SwitchState(msg.charstate());
    m_dic.Add(id, unit);
    // Only the first waypoint starts a walk, with zero for both times; Move works out the travel
    // time itself from the unit's speed.
    if (!msg.posinfos().empty()) {
        const auto& first = msg.posinfos(0);
        unit->Move(unit->Info().m_pos, GameCharacterInfo::WirePosition(first.x(), first.y(), 0), 0, 0);
    }
    if (!msg.league_name().empty())
        unit->Info().m_leagueName = msg.league_name();
    UpdateMonsterOwner(msg.id(), msg.owner_name(), msg.last_owner_time());
    return unit;
}

bool MonsterManager::Del(std::int64_t id) {
    // This mutex is not recursive, and Destroy runs while it is held, so nothing called from there
    // may enter Del, GetNearList or GetFocusMonsters. Free, which Destroy does call, takes no
    // lock.
    std::lock_guard lock(m_lock);
    if (!m_dic.Contains(id))
        return false;
    if (MonsterBase* unit = m_dic.Find(id))
        unit->Destroy();
    m_dic.Remove(id);
    return true;
}

// Units go before the pools: each Destroy frees its model into a pool list, and ClearPools then
// destroys it there. The other way round Free would find no list and leave the model where it was.
// Owner names are kept; ClearOwnerInfos drops them.
void MonsterManager::Clear() {
    for (const auto& [id, unit] : m_dic)
        if (MonsterBase* m = unit.Get())
            m->Destroy();
    m_dic.Clear();
    ClearPools();
}

// Made on first use, and again if the held object has since been destroyed.
Engine::SceneObject* MonsterManager::PoolHolder() {
    if (!mMonsterPool) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("MonsterPool");
        holder->set_persistent(true);
        mMonsterPool = holder;
    }
    return mMonsterPool.Get();
}

void MonsterManager::ClearPools() {
    m_loads.clear();
    for (auto& [name, list] : monsterPool)
        for (auto& ref : list)
            if (Engine::SceneObject* obj = ref.Get())
                Engine::Destroy(obj);
    monsterPool.clear();
    monsterPoolCount.clear();
}

void MonsterManager::LoadMonster(const MonsterXmlConfig& monsterConfig) {
    LoadMonster(monsterConfig.Data());
}

void MonsterManager::LoadMonster(const std::vector<MonsterInfo>& spawns) {
    MonsterCount = static_cast<int>(spawns.size());
    LoadMonsterCount = TrueLoadMonsterCount = 0;
    for (const MonsterInfo& spawn : spawns) {
        const MonsterPropertyDef* def = MonsterPropertyDefManagerInstance::instance().GetDataByID(spawn.id);
        if (!def)
            continue;
        const std::string& body = def->m_body_id;
        // Counted even when the body is already pooled: two spawns of 3 and 4 monsters with the
        // same body load one model with a count of 7. Counts also add up over repeated calls until
        // ClearPools empties them.
        monsterPoolCount[body] += spawn.number;
        if (monsterPool.count(body))
            continue;
        // The empty list must exist before the load starts, as AddMonsterSuccess looks it up by
        // name and rejects a model without one.
        monsterPool[body].reserve(32);
        m_loads.push_back(std::make_unique<OrrinCommon::CreaterBase>(
            body, PoolHolder(), [this](bool ok, Engine::SceneObject* obj) { AddMonsterSuccess(ok, obj); }));
        ++LoadMonsterCount;
    }
}

// Clamps the stored count in place: 1 stays 1, 7 stays 7 and 50 becomes 32. A name that no spawn
// counted gets 1.
int MonsterManager::GetLimitNumber(const std::string& name) {
    const auto it = monsterPoolCount.find(name);
    if (it == monsterPoolCount.end())
        return PreMonsterSpecial;
    int& c = it->second;
    if (c > PreMonsterSpecial && c < PreMonsterCountMin)
        c = PreMonsterCountMin;
    else if (c >= PreMonsterCountMax)
        c = PreMonsterCountMax;
    return c;
}

void MonsterManager::AddMonsterSuccess(bool b, Engine::SceneObject* obj) {
    // Failed loads count too, so this number tells how many loads have ended, not how many models
    // are usable.
    ++TrueLoadMonsterCount;
    if (!b || !obj)
        return;
    // The name has to equal the body id, since it is the pool key here and again in Free:
    // "Abc(Clone)" becomes "Abc".
    std::string name = obj->name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos)
        name.erase(at, 7);
    obj->set_name(name);
    const int limit = GetLimitNumber(name);
    const auto it = monsterPool.find(name);
    if (it == monsterPool.end()) {
        Engine::Log::Error("monster pool has no list for " + name);
        return;
    }
    obj->set_active(false);
    // The model itself takes the first place and copies fill the rest. It is destroyed only when
    // the list is already at its limit, and then the filling call below has nothing to do and does
    // not touch it.
    if (static_cast<int>(it->second.size()) < limit)
        it->second.emplace_back(obj);
    else
        Engine::Destroy(obj);
    AddNumWhenNotEnough(name, limit, obj);
}

void MonsterManager::AddNumWhenNotEnough(const std::string& name, int limitNum, Engine::SceneObject* obj) {
    auto& list = monsterPool[name];
    while (static_cast<int>(list.size()) < limitNum) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*obj, obj->transform()->parent());
        copy->set_name(name);
        list.emplace_back(copy);
    }
}

// Takes from the front while Free adds at the back, so copies are used in turn. Null means no pool
// of that name or none left, and MonsterBase then loads the model itself.
Engine::SceneObject* MonsterManager::Spawn(const std::string& name) {
    const auto it = monsterPool.find(name);
    while (it != monsterPool.end() && !it->second.empty()) {
        Engine::SceneObject* obj = it->second.front().Get();
        it->second.erase(it->second.begin());
        if (!obj)
            continue;  // destroyed elsewhere
        obj->set_active(true);
        return obj;
    }
    return nullptr;
}

void MonsterManager::Free(Engine::SceneObject* obj) {
    if (!obj)
        return;
    const auto it = monsterPool.find(obj->name());
    if (it == monsterPool.end())
        return;
    // Not checked against the limit. An object whose name has no pool has already been left alone
    // above, still under its old parent.
    it->second.emplace_back(obj);
    obj->transform()->SetParent(PoolHolder()->transform(), false);
    obj->transform()->set_localPosition({-1, -1, -1});
    obj->set_active(false);
}

std::size_t MonsterManager::PoolSize(const std::string& name) const {
    const auto it = monsterPool.find(name);
    return it == monsterPool.end() ? 0 : it->second.size();
}

void MonsterManager::UpdateMonsterOwner(std::int64_t pMonsterID, const std::string& pOwnerName,
                                        std::int64_t pUpdateTime) {
    // An empty name does not erase the owner known so far. A name that is given replaces the entry
    // and raises the event, even if it is the same as before.
    if (pOwnerName.empty())
        return;
    m_ownerInfos[pMonsterID] = OwnerInfo{pOwnerName, pUpdateTime};
    UIEM::instance().OnEvent(UIEventEnum::MonsterOwner_Changed, pMonsterID, pOwnerName);
}

const std::string* MonsterManager::GetMonsterOwnerName(std::int64_t pMonsterID) {
    const auto it = m_ownerInfos.find(pMonsterID);
    if (it == m_ownerInfos.end())
        return nullptr;
    // The stamp is the server's; the device clock may be off by any amount.
    const std::int64_t now = ServerClock::Now() / 1000;
    // A stamp of 100 still counts at 115 and is erased at 116. The pointer leads into the map, so
    // it is good only until the entry is erased or the names are cleared; copy the name to keep
    // it.
    if (now - it->second.time < 16)
        return &it->second.name;
    m_ownerInfos.erase(it);
    return nullptr;
}

namespace {

// A unit that has not run its start step has no row yet, so it is looked up by config id. 0 stands
// for no row.
std::int32_t TypeOf(const MonsterBase* m) {
    const MonsterPropertyDef* def =
        m->m_def ? m->m_def : MonsterPropertyDefManagerInstance::instance().GetDataByID(m->Info().m_configID);
    return def ? def->m_monster_type : 0;
}

// A guild flag of the player's own guild is never a target.
bool OwnGuildFlag(const MonsterBase* m) {
    const std::int32_t type = TypeOf(m);
    if (type != 12 && type != 20 && type != 21)
        return false;
    const std::string& own = GameHelpers::playerInfo().m_leagueName;
    // Both names must be filled, otherwise a player without a guild would match a flag without
    // one.
    return !own.empty() && !m->Info().m_leagueName.empty() && own == m->Info().m_leagueName;
}

float DistanceTo(const MonsterBase* m, Engine::Vector3 v) {
    return Engine::Vector3::Distance(m->transform()->position(), v);
}

}  // namespace

MonsterBase* MonsterManager::GetNear(Engine::Vector3 v, float range) const {
    // Also caps the range: with a range of 30, a monster at 25 is still not found. On equal
    // distances the first one walked stays.
    float best = 20;
    MonsterBase* found = nullptr;
    for (const auto& [id, ref] : m_dic) {
        MonsterBase* m = ref.Get();
        if (!m || m->m_bDead || OwnGuildFlag(m))
            continue;
        const float d = DistanceTo(m, v);
        if (d <= range && d < best) {
            best = d;
            found = m;
        }
    }
    return found;
}

void MonsterManager::GetNearList(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v,
                                 float range) {
    if (!dic)
        return;
    UnitDistanceList found;
    GetNearList(&found, v, range);
    // Insert keeps what the map already holds, so a monster listed earlier retains its old
    // distance.
    dic->insert(found.begin(), found.end());
}

void MonsterManager::GetNearList(UnitDistanceList* list, Engine::Vector3 v, float range) {
    if (!list)
        return;
    std::lock_guard lock(m_lock);
    for (const auto& [id, ref] : m_dic) {
        MonsterBase* m = ref.Get();
        if (!m) {
            // Destroyed elsewhere: dropped, and the scan ends as the walk's order is gone.
            m_dic.Remove(id);
            return;
        }
        if (m->m_bDead || OwnGuildFlag(m))
            continue;
        const std::int32_t type = TypeOf(m);
        if (type == 9 || type == 22)
            continue;
        const float d = DistanceTo(m, v);
        if (d <= range)
            list->emplace_back(m, d);
    }
}

void MonsterManager::GetFocusMonsters(std::map<MessageCharacterController*, float>* dic, Engine::Vector3 v,
                                      float range) {
    if (!dic)
        return;
    std::lock_guard lock(m_lock);
    // Only these types can be focused. Unlike the near searches, this one does not leave out flags
    // of the player's own guild, so type 12 passes whoever owns it.
    static constexpr std::int32_t kFocus[] = {2, 3, 4, 5, 6, 11, 12, 24, 25, 26, 27};
    for (const auto& [id, ref] : m_dic) {
        MonsterBase* m = ref.Get();
        if (!m || m->m_bDead)
            continue;
        const std::int32_t type = TypeOf(m);
        if (std::find(std::begin(kFocus), std::end(kFocus), type) == std::end(kFocus))
            continue;
        const float d = DistanceTo(m, v);
        if (d <= range)
            dic->emplace(m, d);
    }
}

MonsterBase* MonsterManager::GetNearFlag(Engine::Vector3 pos) const {
    (void)pos;
    MonsterBase* flag = nullptr;
    for (const auto& [id, ref] : m_dic) {
        MonsterBase* m = ref.Get();
        if (!m || m->m_bDead)
            continue;
        const MonsterPropertyDef* def =
            m->m_def ? m->m_def
                     : MonsterPropertyDefManagerInstance::instance().GetDataByID(m->Info().m_configID);
        if (def && def->m_monster_type == kNewShaBaKeOuterFlag)
            flag = m;
    }
    return flag;
}

std::vector<MiniPosInfo> MonsterManager::GetMonsterPos(float distance) const {
    return RadarDots(m_dic, eObjectType::NTYPE_MONSTER, 2, distance,
                     [](const auto& u) { return u.transform()->position(); });
}

ORRIN_REGISTER {
    HelperHooks::NearFlagLeague().Set([]() -> std::optional<std::string> {
        const MonsterBase* flag = MonsterManager::instance().GetNearFlag(GameHelpers::playerInfo().m_pos);
        // No flag gives nullopt, while a flag that no guild holds gives an empty name; callers can
        // tell the two apart.
        if (!flag)
            return std::nullopt;
        return flag->Info().m_leagueName;
    });
}
