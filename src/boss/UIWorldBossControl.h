#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boss/BossCarouselTab.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class WorldBossDef;
class WorldBossInfo;

// A card of the world boss carousel: the first boss of one group.
class UIWorldBossNode : public BossCarouselCard<UIWorldBossNode, WorldBossInfo> {
public:
    static constexpr UIEventEnum kDragEvent = UIEventEnum::WorldBOSSDrag;

    void SetInfo(WorldBossInfo* record);
    void SetBlack(const WorldBossInfo* record);
    void SetBossConut();
    void BossClick() {}
    // The next daily refresh moment as text; empty when the boss has no schedule.
    std::string GetNextRefreshTimeSer() const;

    std::int32_t& SwipeIndex();
    // Swipes are bounded by the whole world boss table.
    int SwipeCount();

private:
    static const Engine::ClassInfo<UIWorldBossNode> s_class;
};

// The world boss tab of the boss hub: one card per boss group, the places its bosses stand, their
// rewards, and a flight to the boss while it is alive.
class UIWorldBossControl : public BossCarouselTab<UIWorldBossControl, WorldBossInfo, UIWorldBossNode> {
public:
    static constexpr bool kAddsInfoTweens = false;

    Engine::Ref<Engine::SceneObject> m_levelPrefab;
    Engine::Ref<Engine::UI::Grid> m_levelGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_levelList;
    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<UIWorldBossNode> m_WorldBossNode;
    // The first boss of every group, in table order.
    std::vector<WorldBossInfo*> list;
    std::vector<const WorldBossDef*> typeLsit;
    WorldBossInfo* m_worldBossInfo = nullptr;

    UIWorldBossControl();
    void Init() override;
    void OpenById();
    void Ref();
    void SetBottomInfos();
    void RefeshCurInfos();
    void GoOnClick(Engine::SceneObject* sender);
    void CanFly();

    std::int32_t& CarouselIndex();
    int CarouselCount() { return static_cast<int>(list.size()); }
    std::vector<WorldBossInfo*> CarouselEntries() { return list; }
    bool SelectAt(std::int32_t index);

    static std::vector<WorldBossInfo*> SearchTypeBoss();
    // Whether `checkList` already holds a boss of `info`'s group.
    static bool CheckIsOverrid(const std::vector<WorldBossInfo*>& checkList, const WorldBossInfo* info);
    // The boss for the player's level: the highest meant for it or below, else the lowest above.
    static WorldBossInfo* Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIWorldBossControl> s_class;
};
