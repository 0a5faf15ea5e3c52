#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandler.h"

class Prop;
class WorldBossDef;
class WorldBossInfo;
namespace Engine::UI {
class Button;
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// A card of the world boss carousel: the first boss of one group.
class UIWorldBossNode : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    static constexpr const char* NoRefresh = "ui_common_frame_02";
    static constexpr const char* HaveRefresh = "ui_common_frame_02";

    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_time, m_info;
    Engine::Ref<Engine::UI::Texture> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    Engine::Ref<Engine::UI::Sprite> m_bgSprite, m_bgSprite1;
    WorldBossInfo* m_worldBossInfo = nullptr;
    BossCardSwipe m_swipe;

    void SetInfo(WorldBossInfo* record);
    void SetBlack(const WorldBossInfo* record);
    void SetBossConut();
    void BossClick() {}
    // The next daily refresh moment as text; empty when the boss has no schedule.
    std::string GetNextRefreshTimeSer() const;

    void HandleDrag(Engine::Vector2 delta) override { m_swipe.OnDrag(delta); }
    void HandlePress(bool pressed) override;

private:
    static const Engine::ClassInfo<UIWorldBossNode> s_class;
};

// The world boss tab of the boss hub: one card per boss group, the places its bosses stand, their
// rewards, and a flight to the boss while it is alive.
class UIWorldBossControl : public BossCollection {
public:
    Engine::Ref<Engine::SceneObject> m_levelPrefab;
    Engine::Ref<Engine::UI::Grid> m_levelGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_levelList;
    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<UIWorldBossNode>> m_ListBoss;
    Engine::Ref<Engine::UI::Grid> m_WorldBossGrid;
    Engine::Ref<Engine::SceneObject> m_WorldNode, m_LastBtn, m_NextBtn, m_WorldBossInfos, m_CloseBossInfoBtn,
        m_RightInfos, m_LeftInfos;
    Engine::Ref<Engine::UI::Label> m_RightTitleLabel, m_RightLabel, m_LeftTitleLabel, m_LeftLabel, m_fight;
    Engine::Ref<UIWorldBossNode> m_WorldBossNode;
    BossCarousel m_carousel;
    // The first boss of every group, in table order.
    std::vector<WorldBossInfo*> list;
    std::vector<const WorldBossDef*> typeLsit;
    WorldBossInfo* m_worldBossInfo = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close(Engine::SceneObject* sender);
    void OpenById();
    void Ref();
    void SetScale();
    void OnClickRefresh();
    void LastOnClick(Engine::SceneObject* sender);
    void NextOnClick(Engine::SceneObject* sender);
    void SetBottomInfos();
    void RefeshCurInfos();
    void CloseInfoOnClick(Engine::SceneObject* sender);
    void GoOnClick(Engine::SceneObject* sender);
    void CanFly();

    static std::vector<WorldBossInfo*> SearchTypeBoss();
    // The boss for the player's level: the highest meant for it or below, else the lowest above.
    static WorldBossInfo* Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::SceneObject*> Cards() const;
    void ShowArrows();
    static const Engine::ClassInfo<UIWorldBossControl> s_class;
};
