#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boss/BossCarouselTab.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/ProgressBar.h"

class Prop;
class OldWorldBossInfo;

// A card of the ancient boss carousel.
class UIWorldBossOldNode : public BossCarouselCard<UIWorldBossOldNode, OldWorldBossInfo> {
public:
    static constexpr UIEventEnum kDragEvent = UIEventEnum::OldBossDrag;

    Engine::Ref<Engine::UI::Label> m_copyName;

    void SetInfo(OldWorldBossInfo* info);
    void SetBlack(const OldWorldBossInfo* info);
    void SetBossConut();
    void BossClick();
    std::string GetNextRefreshTimeSer() const { return {}; }

    std::int32_t& SwipeIndex();
    int SwipeCount();

private:
    static const Engine::ClassInfo<UIWorldBossOldNode> s_class;
};

// The ancient boss tab of the boss hub: every ancient boss in a carousel, the current one's refresh
// progress or level, its power and rewards, and a flight to where it last refreshed.
class UIAncientBossUI : public BossCarouselTab<UIAncientBossUI, OldWorldBossInfo, UIWorldBossOldNode> {
public:
    static constexpr bool kAddsInfoTweens = false;

    Engine::Ref<Engine::UI::Button> m_GoPKButton;
    Engine::Ref<UIWorldBossOldNode> m_WorldBossNode;
    Engine::Ref<Engine::UI::Slider> m_ProcessSlider;
    Engine::Ref<Engine::UI::Label> m_ProcessNameLab, m_ProcessLab;
    Engine::Ref<Engine::SceneObject> m_Show;
    Engine::Ref<Engine::UI::Label> m_ShowSliderName;
    std::vector<OldWorldBossInfo*> list;
    OldWorldBossInfo* m_worldBossInfo = nullptr;

    UIAncientBossUI();
    void Init() override;
    void OpenById();
    void Ref();
    void RefeshCurInfos();
    void SetWorldBossInfos();
    void SetBottomInfos();
    // Only hides the panel: nothing here slides it in.
    void CloseInfoOnClick(Engine::SceneObject* sender);
    void GoOnClick(Engine::SceneObject* sender);
    void JumpToWorldBossPlace();
    void CanFly();

    std::int32_t& CarouselIndex();
    int CarouselCount();
    std::vector<OldWorldBossInfo*> CarouselEntries() { return list; }
    bool SelectAt(std::int32_t index);

    // The live bosses' level rule, over all of them when none is alive.
    static OldWorldBossInfo* Choose(const std::vector<OldWorldBossInfo*>& bosses, std::int32_t level);
    // "n/total" refreshes done of a boss at `percent`.
    static std::string RefreshCount(std::int32_t freshCount, std::int32_t percent);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static const Engine::ClassInfo<UIAncientBossUI> s_class;
};
