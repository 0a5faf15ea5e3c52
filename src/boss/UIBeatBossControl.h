#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "core/TimeTaskManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandler.h"

class Prop;
class WorldBossDef;
class WorldBossInfo;
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// A card of the beatable boss carousel: a boss group, dimmed out when every boss of it is dead.
class UICanBeatBossNode : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    static constexpr const char* NoRefresh = "ui_common_frame_02";
    static constexpr const char* HaveRefresh = "ui_common_frame_02";
    static constexpr const char* m_title = "ui_common_title_02";
    static constexpr const char* m_title_death = "ui_common_title_02_death";
    static constexpr const char* m_di = "ui_common_attr_bk_08";
    static constexpr const char* m_di_death = "ui_common_attr_bk_08_death";

    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_time, m_info;
    Engine::Ref<Engine::UI::Texture> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    Engine::Ref<Engine::UI::Sprite> m_bgSprite, m_bgSprite1, m_titleBg, m_diBg;
    Engine::Ref<Engine::UI::Label> m_kill;
    WorldBossInfo* m_worldBossInfo = nullptr;
    BossCardSwipe m_swipe;
    std::vector<WorldBossInfo*> _WorldBossDataInfos;
    bool canBeat = true;

    void SetInfo(WorldBossInfo* info);
    void SetBlack(const WorldBossInfo* info);
    void SetBossConut();
    void BossClick();

    void HandleDrag(Engine::Vector2 delta) override { m_swipe.OnDrag(delta); }
    void HandlePress(bool pressed) override;

private:
    static const Engine::ClassInfo<UICanBeatBossNode> s_class;
};

// The beatable boss tab of the boss hub: a card per boss group, the places of the group's bosses
// with their respawn countdowns and a flight to each, then the group's power and rewards.
class UIBeatBossControl : public BossCollection {
public:
    Engine::Ref<Engine::SceneObject> m_NoBossTip, m_HaveBoss, m_levelPrefab;
    Engine::Ref<Engine::UI::Grid> m_levelGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_levelList;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<const WorldBossDef*> typeLsit;
    std::vector<Engine::Ref<UICanBeatBossNode>> m_ListBoss;
    Engine::Ref<Engine::UI::Grid> m_WorldBossGrid;
    Engine::Ref<Engine::SceneObject> m_WorldNode, m_LastBtn, m_NextBtn, m_WorldBossInfos, m_CloseBossInfoBtn,
        m_RightInfos, m_LeftInfos;
    Engine::Ref<Engine::UI::Label> m_RightTitleLabel, m_RightLabel, m_LeftTitleLabel, m_LeftLabel, m_fight;
    Engine::Ref<UICanBeatBossNode> m_canBeatBossNode;
    BossCarousel m_carousel;
    // The first boss of every group, groups with a boss free of a respawn wait first.
    std::vector<WorldBossInfo*> list;
    WorldBossInfo* m_worldBossInfo = nullptr;
    // The NPC to click once the flight has landed; 0 = none.
    std::int32_t m_targetTalkNpc = 0;
    TimeTaskManager::TaskPtr m_task;
    // (respawn moment in server seconds, its row's time label); rows may share a moment.
    std::vector<std::pair<std::int64_t, Engine::Ref<Engine::UI::Label>>> m_countDownDic;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close(Engine::SceneObject* sender);
    void OpenById();
    void Ref();
    void SetBottomInfos();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    void SetTweenPosition(int index);
    void CloseInfoOnClick(Engine::SceneObject* sender);
    void LastOnClick(Engine::SceneObject* sender);
    void NextOnClick(Engine::SceneObject* sender);
    void OnClickRefresh();
    void SetScale();
    void ResetDepth();
    void GoOnClick(Engine::SceneObject* row);
    void JumpToWorldBossPlace(std::int32_t levelid);
    void CanFly(std::int32_t LevelId);
    void TalkToTargetNPC();
    void waitTalk();
    void UpdateTime();
    std::map<std::int32_t, std::int32_t> GetIndexData() const;

    static std::vector<WorldBossInfo*> SearchCanBeatBoss();
    static void UpdateBossState(const std::vector<WorldBossInfo*>& allboss);
    // The boss for the player's level, a searched boss's group before it, else the lowest above.
    static WorldBossInfo* Choose(const std::vector<WorldBossInfo*>& bosses, std::int32_t level,
                                 std::int32_t searchBossId);
    // "hh:mm:ss" of a wait in seconds; hours are not capped.
    static std::string CountDownText(std::int64_t seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::SceneObject*> Cards() const;
    void ShowArrows();
    void StopTimer();
    static const Engine::ClassInfo<UIBeatBossControl> s_class;
};
