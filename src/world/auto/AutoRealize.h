#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/SingleInstance.h"
#include "helpers/ShoesUseType.h"
#include "platform/NavMesh.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "world/units/GameCharacterInfo.h"

class Item;
class MainCharacterController;
class MessageCharacterController;
namespace DropItems {
class DropItem;
}
class Skill;
struct PortalInfo;
class PortalXmlConfig;
class SupplementDef;

namespace RoleAutoAction {

// A route target: a map (despite the field's name) and a world position on it.
struct AutoTarget {
    AutoTarget() = default;
    explicit AutoTarget(Engine::Vector3 position) : targetPos(position) {}
    AutoTarget(std::int32_t mapID, Engine::Vector3 position) : targetUUID(mapID), targetPos(position) {}
    std::int32_t targetUUID = 0;
    Engine::Vector3 targetPos{};
};

// The character acting by itself: auto fight with drop pick-up, walks and routes across maps,
// carriage following and the potion check. The player's unit steps it once per frame; nothing
// else drives it.
class AutoRealize : public SingleInstance::SingleInstance<AutoRealize> {
public:
    AutoRealize();

    // Legs of a route across maps, in order: the map a leg reaches and the portal to it in the map
    // before. A chain never enters a map twice, so the map ids are unique.
    using Legs = std::vector<std::pair<std::int32_t, Engine::Vector3>>;

    // The per-frame step.
    void Update();

    void set_Work(bool v) { m_bWork = v; }
    bool AutoFightState() const { return m_bAutoFight; }
    void set_AutoFightState(bool v);
    bool AutoMoveState() const { return m_bAutoMove; }
    void set_AutoMoveState(bool v) { m_bAutoMove = v; }
    bool AutoMoveToCarriageState() const { return m_bAutoMoveToCarriage; }
    void set_AutoMoveToCarriageState(bool v);
    bool FindMapState() const { return m_findMap; }
    const Engine::NavPath& NavPath() const { return m_navPath; }
    // The corner of the path walked towards.
    std::int32_t NextCorner() const { return m_nextPos; }
    const std::optional<AutoTarget>& Target() const { return m_autoTarget; }
    bool AutoPickup() const { return bAutoPickup; }
    void set_AutoPickup(bool v) { bAutoPickup = v; }
    bool AutoFightBack() const { return bAutoFightBack; }
    void set_AutoFightBack(bool v) { bAutoFightBack = v; }
    eObjectType AutoFightType() const { return m_AutoFightType; }
    void set_AutoFightType(eObjectType v) { m_AutoFightType = v; }
    bool ClickMove() const { return bClickMove; }
    void set_ClickMove(bool v);
    bool DigMine() const { return bDigMine; }
    void set_DigMine(bool v) { bDigMine = v; }
    bool IsPickingUp() const;

    // Auto fight and auto pick-up on or off.
    void BeginAutoFight(bool bAuto, float ftourRang);
    // As BeginAutoFight, leaving carriage following as it is: the start of every map change.
    void ScenceChangeBeginAutoFight(bool bAuto, float ftourRang);
    // Walks into reach of the selection for a skill of reach `dis`.
    void AutoAttackBySkill(std::int32_t dis);

    // Walks and routes.
    void BeginFindWay(std::optional<AutoTarget> target);
    void BeginFindWayAndReachTargetAutoFight(std::optional<AutoTarget> target);
    void CarriageBeginFindWay(std::optional<AutoTarget> target);
    bool SetAutoMoveEndPos(Engine::Vector3 v);
    void FindNextWay();
    void StopFindWay();

    // Potions and their purchase.
    void AutoUseDrug();
    void UseGoods(const Item& item);
    void ShopBuy(const SupplementDef& def);
    void NpcBuy(const SupplementDef& def);

    // Forgets the last role's walk, targets and timers (the world is left).
    void ResetForNewRole();

    // Fields, as other features read and write them.
    bool m_bWork = false;
    Engine::NavPath m_navPath;
    Engine::Ref<MainCharacterController> m_mainRole;
    bool m_bAutoMove = false;
    bool m_bAutoMoveToCarriage = false;
    bool m_bAutoFight = false;
    std::optional<AutoTarget> m_autoTarget;
    bool bAutoFightBack = true;
    bool bReachTargetAutoFight = false;
    Engine::Vector3 m_endPos{};
    Engine::Vector3 m_currentPos{};
    std::int32_t m_nextPos = 0;
    bool m_findMap = false;
    Legs SelectWay;
    eShoesUseType m_useType = eShoesUseType::None;
    bool m_isWuHunTask = false;
    std::int32_t m_useId = 0;
    float m_tourRange = 10;
    bool bSkillAuto = false;
    std::int32_t cm_Distance = 0;
    std::int32_t UseSkillIndex = 0;
    float skilltime = 1;
    Skill* autoskill = nullptr;
    bool bAutoPickup = false;
    bool bAutoUseGoods = false;
    float fAutousegoodstime = 1;
    bool bClickMove = false;
    bool bDigMine = false;
    double firstClick = 0;
    bool firstClickSet = false;
    float firstInterval = 3;
    eObjectType m_AutoFightType = eObjectType::NTYPE_ALL;
    float m_TargetDeathTime = 0;
    // The name of the selected target that died last.
    std::string m_TargetDeathName;
    float CarriageCheckTime = 1;
    bool bFindWay = false;
    // Maps the current portal search has searched in full without finding the target.
    std::unordered_set<std::int32_t> m_deadEnds;
    std::vector<Engine::Ref<DropItems::DropItem>> m_DropItemTargetsPos;
    float tempDistance = 15.1f;
    Engine::Ref<DropItems::DropItem> m_CurrentDropTarget;

    // The radius within which a drop picks itself up: auto fight leaves those to it.
    static constexpr float kSelfPickDistance = 0.8f;

    // The drop search: the best drop to walk to (the first remaining one with `OnlyCheck`).
    DropItems::DropItem* CheckDropItems(bool OnlyCheck);
    // Starts a walk to the best drop; false when there is none.
    bool AutoPickUp();
    // A weapon-soul task made ready by the task run: walks to its hand-in NPC and talks to it.
    void CheckDemonStation();
    void AutoUseSkill();

private:
    MainCharacterController* Role();
    void AutoFight();
    void SetFightTarget(MessageCharacterController* target);
    void UpdateAutoMove();
    void AutoMoveCheak();
    void UpdateAutoMoveToCarriage();
    void SerchMap();
    void SerchMapNode(const PortalXmlConfig& protal, const std::vector<std::int32_t>& havefind,
                      const Legs& findlist);
    void NextPoint();
    void Autoattack();
    void MarkDropDone();
    // One potion kind of the check; false when the whole check ends here.
    bool DrinkOrBuy(bool below, std::int32_t itemId, bool mayBuy, bool endWithoutRow);
};

}  // namespace RoleAutoAction

// The same object under the name several features use.
class AutoManager : public SingleInstance::SingleInstance<RoleAutoAction::AutoRealize> {};

using RoleAutoAction::AutoRealize;
using RoleAutoAction::AutoTarget;
