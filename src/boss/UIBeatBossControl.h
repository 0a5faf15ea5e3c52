#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "boss/BossCarouselTab.h"
#include "core/TimeTaskManager.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
class WorldBossDef;
class WorldBossInfo;

// A card of the beatable boss carousel: a boss group, dimmed out when every boss of it is dead.
class UICanBeatBossNode : public BossCarouselCard<UICanBeatBossNode, WorldBossInfo> {
public:
    static constexpr UIEventEnum kDragEvent = UIEventEnum::BeatBossDrag;
    static constexpr const char* m_title = "ui_common_title_02";
    static constexpr const char* m_title_death = "ui_common_title_02_death";
    static constexpr const char* m_di = "ui_common_attr_bk_08";
    static constexpr const char* m_di_death = "ui_common_attr_bk_08_death";

    Engine::Ref<Engine::UI::Sprite> m_titleBg, m_diBg;
    Engine::Ref<Engine::UI::Label> m_kill;
    std::vector<WorldBossInfo*> _WorldBossDataInfos;
    bool canBeat = true;

    void SetInfo(WorldBossInfo* info);
    void SetBlack(const WorldBossInfo* info);
    void SetBossConut();
    void BossClick();
    void HandlePress(bool pressed) override;

    std::int32_t& SwipeIndex();
    int SwipeCount();

private:
    static const Engine::ClassInfo<UICanBeatBossNode> s_class;
};

// The beatable boss tab of the boss hub: a card per boss group, the places of the group's bosses
// with their respawn countdowns and a flight to each, then the group's power and rewards.
class UIBeatBossControl : public BossCarouselTab<UIBeatBossControl, WorldBossInfo, UICanBeatBossNode> {
public:
    static constexpr bool kAddsInfoTweens = false;

    Engine::Ref<Engine::SceneObject> m_NoBossTip, m_HaveBoss, m_levelPrefab;
    Engine::Ref<Engine::UI::Grid> m_levelGrid;
    std::vector<Engine::Ref<Engine::SceneObject>> m_levelList;
    std::vector<const WorldBossDef*> typeLsit;
    Engine::Ref<UICanBeatBossNode> m_canBeatBossNode;
    // The first boss of every group, groups with a boss free of a respawn wait first.
    std::vector<WorldBossInfo*> list;
    WorldBossInfo* m_worldBossInfo = nullptr;
    // The NPC to click once the flight has landed; 0 = none.
    std::int32_t m_targetTalkNpc = 0;
    TimeTaskManager::TaskPtr m_task;
    // (respawn moment in server seconds, its row's time label); rows may share a moment.
    std::vector<std::pair<std::int64_t, Engine::Ref<Engine::UI::Label>>> m_countDownDic;

    UIBeatBossControl();
    void Init() override;
    void OpenById();
    void Ref();
    void SetBottomInfos();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    void GoOnClick(Engine::SceneObject* row);
    void JumpToWorldBossPlace(std::int32_t levelid);
    void CanFly(std::int32_t LevelId);
    void TalkToTargetNPC();
    void waitTalk();
    void UpdateTime();
    std::map<std::int32_t, std::int32_t> GetIndexData() const;

    std::int32_t& CarouselIndex();
    int CarouselCount() { return static_cast<int>(list.size()); }
    std::vector<WorldBossInfo*> CarouselEntries() { return list; }
    bool SelectAt(std::int32_t index);

    static std::vector<WorldBossInfo*> SearchCanBeatBoss();
    static void UpdateBossState(const std::vector<WorldBossInfo*>& allboss);
    // Groups with a boss free of a respawn wait first, then by group: below 0 when `a` goes first.
    static std::int32_t SortMoreCondition(const WorldBossInfo* a, const WorldBossInfo* b);
    static bool CheckIsOverrid(const std::vector<WorldBossInfo*>& checkList, const WorldBossInfo* info);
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
    void StopTimer();
    static const Engine::ClassInfo<UIBeatBossControl> s_class;
};
