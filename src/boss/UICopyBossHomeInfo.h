#pragma once

#include <vector>

#include "config/IXmlCofig.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
class Transform;
namespace UI {
class Grid;
class Label;
class ScrollView;
}  // namespace UI
}  // namespace Engine
class MonsterPropertyDef;

// One boss row of the boss-home list: level and name, and the respawn countdown or the
// refreshed text; a click on the name walks to the boss and fights.
class BossItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> bossName, info, m_cd;

    void Set(const MonsterInfo& monster);
    void SetName(const std::string& text);
    void RefreshLiveState();
    void SetClick();
    void OnBossClick(Engine::SceneObject* sender);
    void SetEnabled(bool enabled);
    bool HasMonster() const { return m_has; }
    const MonsterInfo& monsterData() const { return m_monster; }
    // Alive rows first, then by monster level, then by monster id.
    static bool Sort(Engine::Transform* a, Engine::Transform* b);

private:
    MonsterInfo m_monster;
    const MonsterPropertyDef* def = nullptr;
    bool m_has = false;
    static const Engine::ClassInfo<BossItem> s_class;
};

// The boss list of the boss-home overlay: a row per boss spawn of the current map, refreshed
// every second while shown and sorted again when the live set changes.
class UICopyBossHomeInfo : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::ScrollView> m_BossScroll;
    Engine::Ref<Engine::UI::Grid> m_BossGrid;
    // The first row is the template of the others.
    std::vector<Engine::Ref<BossItem>> nameList;
    std::vector<MonsterInfo> monsterList;

    void Ref();
    void RefreshMonsterState();
    void RefreshMonsterTime();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine Tick();
    void SortGrid();
    bool m_subscribed = false;
    static const Engine::ClassInfo<UICopyBossHomeInfo> s_class;
};
