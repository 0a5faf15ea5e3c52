#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boss/BossCarousel.h"
#include "boss/BossCollection.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandler.h"

class CopyMap;
class Prop;
namespace Engine::UI {
class Button;
class Grid;
class Label;
class Sprite;
class Texture;
}  // namespace Engine::UI

// A card of the personal and VIP boss carousels: one boss copy with its countdown or the entry
// level still missing.
class UIPersonBossNode : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    static constexpr const char* NoRefresh = "ui_common_frame_02";
    static constexpr const char* HaveRefresh = "ui_common_frame_02";

    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_time, m_info;
    Engine::Ref<Engine::UI::Texture> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    Engine::Ref<Engine::UI::Sprite> m_bgSprite, m_bgSprite1;
    const CopyMap* m_worldBossInfo = nullptr;
    BossCardSwipe m_swipe;

    void SetInfo(const CopyMap* info);
    void SetBossConut();
    void SetBlack(const CopyMap* info);
    void updateTime() { SetBossConut(); }
    // "" when the boss is back (or was never recorded), else its countdown.
    std::string GetNextRefreshTimeSer() const;
    void BossClick();

    void HandleDrag(Engine::Vector2 delta) override { m_swipe.OnDrag(delta); }
    void HandlePress(bool pressed) override;
    // The number of cards of the owning tab, which bounds a swipe.
    std::int32_t m_count = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Engine::ClassInfo<UIPersonBossNode> s_class;
};

// The personal boss tab of the boss hub: boss copies the player enters alone.
class UIPersonBoss : public BossCollection {
public:
    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<UIPersonBossNode>> m_ListBoss;
    Engine::Ref<Engine::UI::Grid> m_WorldBossGrid;
    Engine::Ref<Engine::SceneObject> m_WorldNode, m_LastBtn, m_NextBtn, m_WorldBossInfos, m_CloseBossInfoBtn,
        m_RightInfos, m_LeftInfos;
    Engine::Ref<Engine::UI::Label> m_RightTitleLabel, m_RightLabel, m_LeftTitleLabel;
    Engine::Ref<UIPersonBossNode> m_WorldBossNode;
    Engine::Ref<Engine::UI::Label> powerLabel, levelLabel, timeLabel, costLabel;
    BossCarousel m_carousel;
    std::vector<CopyMap*> list;
    const CopyMap* m_worldBossInfo = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close(Engine::SceneObject* sender);
    void OpenById() {}
    void Ref();
    void SetScale();
    void ResetDepth();
    void LastOnClick(Engine::SceneObject* sender);
    void NextOnClick(Engine::SceneObject* sender);
    void OnClickRefresh();
    virtual void SetBottomInfos();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    void SetTweenPosition(int index);
    void CloseInfoOnClick(Engine::SceneObject* sender);
    virtual void GoOnClick(Engine::SceneObject* sender);
    void JumpToWorldBossPlace() { CanFly(); }
    void CanFly();
    void Buy();
    virtual void OnRefreshTime();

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
    std::vector<Engine::SceneObject*> Cards() const;
    void ShowArrows();

private:
    static const Engine::ClassInfo<UIPersonBoss> s_class;
};
