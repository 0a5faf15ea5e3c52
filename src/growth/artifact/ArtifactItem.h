#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class ArtifactDef;
namespace Engine::UI {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace Engine::UI

// The artifact cell: bag cells and worn slots of the equip page, result cells of the refine page.
class ArtifactItem : public Engine::Behaviour {
public:
    void Init(std::int32_t id, std::int32_t count);
    void Init(const ArtifactDef* def, std::int32_t count);
    void ReSet();
    void Show();
    void Hide();
    // Whether a tap on the cell counts.
    void Tappable(bool on);
    ArtifactItem* CreateArtifactItem();
    void OnClick();

    // Stage 5 shows the higher frame.
    // An artifact's star bar: filled to its share of five, and the stars written out in the bar's
    // "Stars" label ("★★★"), since a bar with no art draws nothing a player can count.
    static void ShowStars(Engine::UI::Sprite* bar, std::int32_t stars);
    static const char* QualityFrame(std::int32_t stage) {
        return stage == 5 ? "ui_common_equip_quality_05" : "ui_common_equip_quality_04";
    }

    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Quality;
    Engine::Ref<Engine::UI::Label> m_Count;
    Engine::Ref<Engine::UI::Sprite> m_Star;
    Engine::Ref<Engine::UI::TweenAlpha> m_Arrow;
    const ArtifactDef* m_CfgData = nullptr;
    std::int32_t m_SQCount = 1;
    std::int32_t m_Type = 0;
    bool InBag = true;
    bool InLianQiResult = false;

private:
    void SetArrow(bool shown);

    static const Engine::ClassInfo<ArtifactItem> s_class;
};
