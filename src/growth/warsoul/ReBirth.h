#pragma once

#include <cstdint>
#include <vector>

#include "growth/warsoul/FightSoulMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class fightSoulItem;
namespace ProtoNetWorkMessage {
class gs2c_war_soul_level;
}
namespace Engine {
class BoxCollider;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The feed page: up to twelve feedable souls go into the slots and are fed in one request; the
// outcome plays slot by slot, then the bag flashes what arrived.
class ReBirth : public Engine::Behaviour {
public:
    void OnClickOneKey();
    void OnClickReBirth();
    void OnEquipGet(std::int32_t id);
    void OnEquipPut(std::int32_t id, std::int32_t index);
    void ReBirthResult(const ProtoNetWorkMessage::gs2c_war_soul_level& reply);
    void UpdateEquipBag();
    void ResetSelectedEquips();
    void AutoSelecteEquips();

    std::vector<Engine::Ref<fightSoulItem>> m_SelectedEquips;
    std::vector<Engine::Ref<fightSoulItem>> m_BagEquips;
    Engine::Ref<Engine::UI::ScrollView> m_BagSV;
    Engine::Ref<Engine::UI::Grid> m_BagGrid;
    Engine::Ref<Engine::SceneObject> m_OneObj;
    Engine::Ref<Engine::UI::Label> m_lbltips;
    Engine::Ref<Engine::SceneObject> m_oneKeyObj;
    Engine::Ref<Engine::BoxCollider> m_rebirthBox;
    // The word shown under the bag when it holds no soul to feed.
    Engine::Ref<Engine::SceneObject> m_Empty;
    bool m_OneKeySelected = false;
    std::vector<std::int32_t> m_failIndexList;
    std::vector<Engine::Ref<fightSoulItem>> _indexSoulList;
    FightSoulMgr::SoulBag itemList;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine PlayResult(bool withFailures);
    void SetFeedLocked(bool locked);

    static const Engine::ClassInfo<ReBirth> s_class;
};
