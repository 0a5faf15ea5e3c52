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
class OldWorldBossInfo;
namespace Engine::UI {
class Button;
class Grid;
class Label;
class Slider;
class Sprite;
class Texture;
}  // namespace Engine::UI

// A card of the ancient boss carousel.
class UIWorldBossOldNode : public Engine::Behaviour, public Engine::UI::PointerHandler {
public:
    static constexpr const char* NoRefresh = "ui_common_frame_02";
    static constexpr const char* HaveRefresh = "ui_common_frame_02";

    Engine::Ref<Engine::UI::Label> m_name, m_lv, m_copyName, m_time, m_info;
    Engine::Ref<Engine::UI::Texture> m_head;
    Engine::Ref<Engine::SceneObject> m_blackBg;
    Engine::Ref<Engine::UI::Sprite> m_bgSprite, m_bgSprite1;
    OldWorldBossInfo* m_worldBossInfo = nullptr;
    BossCardSwipe m_swipe;

    void SetInfo(OldWorldBossInfo* info);
    void SetBlack(const OldWorldBossInfo* info);
    void SetBossConut();
    void BossClick();
    std::string GetNextRefreshTimeSer() const { return {}; }

    void HandleDrag(Engine::Vector2 delta) override { m_swipe.OnDrag(delta); }
    void HandlePress(bool pressed) override;

private:
    static const Engine::ClassInfo<UIWorldBossOldNode> s_class;
};

// The ancient boss tab of the boss hub: every ancient boss in a carousel, the current one's refresh
// progress or level, its power and rewards, and a flight to where it last refreshed.
class UIAncientBossUI : public BossCollection {
public:
    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<Engine::UI::Grid> m_RewardsGrid;
    Engine::Ref<Engine::SceneObject> m_RewardItem;
    std::vector<Engine::Ref<Prop>> m_ListRewards;
    std::vector<Engine::Ref<UIWorldBossOldNode>> m_ListBoss;
    Engine::Ref<Engine::UI::Grid> m_WorldBossGrid;
    Engine::Ref<Engine::SceneObject> m_WorldNode, m_LastBtn, m_NextBtn, m_WorldBossInfos, m_CloseBossInfoBtn,
        m_RightInfos, m_LeftInfos;
    Engine::Ref<Engine::UI::Label> m_RightTitleLabel, m_RightLabel, m_LeftTitleLabel, m_LeftLabel, m_fight;
    Engine::Ref<UIWorldBossOldNode> m_WorldBossNode;
    Engine::Ref<Engine::UI::Slider> m_ProcessSlider;
    Engine::Ref<Engine::UI::Label> m_ProcessNameLab, m_ProcessLab;
    Engine::Ref<Engine::SceneObject> m_Show;
    Engine::Ref<Engine::UI::Label> m_ShowSliderName;
    BossCarousel m_carousel;
    std::vector<OldWorldBossInfo*> list;
    OldWorldBossInfo* m_worldBossInfo = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Close(Engine::SceneObject* sender);
    void OpenById();
    void Ref();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    void SetTweenPosition(int index);
    void SetBottomInfos();
    void CloseInfoOnClick(Engine::SceneObject* sender);
    void LastOnClick(Engine::SceneObject* sender);
    void NextOnClick(Engine::SceneObject* sender);
    void OnClickRefresh();
    void SetScale();
    void ResetDepth();
    void GoOnClick(Engine::SceneObject* sender);
    void JumpToWorldBossPlace();
    void CanFly();

    // The live bosses' level rule, over all of them when none is alive.
    static OldWorldBossInfo* Choose(const std::vector<OldWorldBossInfo*>& bosses, std::int32_t level);
    // "n/total" refreshes done of a boss at `percent`.
    static std::string RefreshCount(std::int32_t freshCount, std::int32_t percent);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Engine::SceneObject*> Cards() const;
    void ShowArrows();
    static const Engine::ClassInfo<UIAncientBossUI> s_class;
};
