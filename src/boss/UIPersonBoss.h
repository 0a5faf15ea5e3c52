#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boss/BossCarouselTab.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class CopyMap;
class Prop;

// A card of the personal and VIP boss carousels: one boss copy with its countdown or the entry
// level still missing.
class UIPersonBossNode : public BossCarouselCard<UIPersonBossNode, const CopyMap> {
public:
    static constexpr UIEventEnum kDragEvent = UIEventEnum::WorldBOSSDrag;

    void SetInfo(const CopyMap* info);
    void SetBossConut();
    void SetBlack(const CopyMap* info);
    void updateTime() { SetBossConut(); }
    // "" when the boss is back (or was never recorded), else its countdown.
    std::string GetNextRefreshTimeSer() const;
    void BossClick();

    // The number of cards of the owning tab, which bounds a swipe.
    std::int32_t m_count = 0;
    std::int32_t& SwipeIndex();
    int SwipeCount() { return m_count; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Engine::ClassInfo<UIPersonBossNode> s_class;
};

// The personal boss tab of the boss hub: boss copies the player enters alone.
class UIPersonBoss : public BossCarouselTab<UIPersonBoss, const CopyMap, UIPersonBossNode> {
public:
    static constexpr bool kAddsInfoTweens = true;

    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<UIPersonBossNode> m_WorldBossNode;
    Engine::Ref<Engine::UI::Label> powerLabel, levelLabel, timeLabel, costLabel;
    std::vector<CopyMap*> list;
    const CopyMap* m_worldBossInfo = nullptr;

    UIPersonBoss();
    void Init() override;
    void OpenById() {}
    void Ref();
    virtual void SetBottomInfos();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    virtual void GoOnClick(Engine::SceneObject* sender);
    void JumpToWorldBossPlace() { CanFly(); }
    void CanFly();
    void Buy();
    virtual void OnRefreshTime();

    std::int32_t& CarouselIndex();
    int CarouselCount() { return static_cast<int>(TabList().size()); }
    std::vector<const CopyMap*> CarouselEntries() const;
    bool SelectAt(std::int32_t index);

    // The tab's copies, in the copy manager's order: personal boss maps without a privilege card.
    std::vector<CopyMap*> TabList() const;
    // The copy to show first, by the five rules of readiness, rebirth and level.
    static const CopyMap* GetSuitPersonBossMapByList(const std::vector<CopyMap*>& bosses);
    // Milliseconds until the copy's boss is back; none when it has no recorded time.
    static std::optional<std::int64_t> RemainingMs(const CopyMap& copy);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Whether a copy row belongs to this tab.
    virtual bool IsMine(std::int32_t tequanType) const { return tequanType == 0; }
    // VIP copies cost nothing to enter.
    virtual bool ChecksCost() const { return true; }
    // The fight control's sprite and the reward grid of the current boss.
    void SetSpriteAndRewards();

private:
    static const Engine::ClassInfo<UIPersonBoss> s_class;
};
