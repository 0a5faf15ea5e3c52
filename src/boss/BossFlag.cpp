/*
 * Keeps one boss marker's death tip in step with the boss's state. Check sets the tip from
 * BossHomeData's live list when the marker is enabled, and BossMapStateFresh events update it
 * afterwards; both go through ShowDeathTips. The boss id arrives separately through the scene hook
 * registered at the end.
 */
#include "boss/BossFlag.h"

#include <algorithm>

#include "boss/BossHomeData.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/scene/SceneHelper.h"
#include "world/scene/SceneHooks.h"
#include "world/scene/UIMap.h"

ORRIN_CLASS(BossFlag, "BossFlag")
    .Field("bossId", &BossFlag::bossId)
    .Field("m_deathTip", &BossFlag::m_deathTip);

namespace {

bool TipMap() {
    return SceneHelper::s_currentMapType == Map_Type::World_Map ||
           SceneHelper::s_currentMapType == Map_Type::BossHome;
}

}  // namespace

void BossFlag::OnCreate() {
    UIEM::instance().AddEvent<std::int32_t, bool>(
        UIEventEnum::BossMapStateFresh, this, nullptr,
        [this](std::int32_t id, bool dead) { ShowDeathTips(id, dead); });
    // Lets OnDestroy skip the removal when OnCreate never ran.
    m_subscribed = true;
}

void BossFlag::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<std::int32_t, bool>(UIEventEnum::BossMapStateFresh, this, nullptr);
}

void BossFlag::OnEnable() {
    StartRoutine(Check());
}

Engine::Routine BossFlag::Check() {
    if (!TipMap()) {
        if (m_deathTip)
            m_deathTip->set_active(false);
        co_return;
    }
    // With the map window absent or inactive the tip keeps its present state.
    UIMap* map = UIManager::instance().GetUI<UIMap>();
    if (!map || !map->sceneObject()->activeInHierarchy())
        co_return;
    // bossId and the live list are both read after the wait, so an id or server reply arriving
    // within these 0.2 seconds still counts.
    co_await Engine::Seconds{0.2f};
    const auto& live = BossHomeData::instance().liveMonsterList;
    ShowDeathTips(bossId, std::find(live.begin(), live.end(), bossId) == live.end());
}

void BossFlag::ShowDeathTips(std::int32_t id, bool dead) {
    // The event reaches every marker, so each one ignores ids other than its own.
    if (id != bossId || !m_deathTip)
        return;
    m_deathTip->set_active(TipMap() && dead);
}

ORRIN_REGISTER {
    SceneHooks::SetBossMarkerId().Set([](Engine::Component* marker, std::int32_t bossId) {
        // The hook passes a plain component; the cast ignores any that is not a BossFlag.
        if (auto* flag = dynamic_cast<BossFlag*>(marker))
            flag->bossId = bossId;
    });
}
