#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

class TalentDef;
class UISpriteEx;
namespace Engine {
class SceneObject;
namespace UI {
class Sprite;
}  // namespace UI
}  // namespace Engine

// One talent of a group's chain in the talent window.
class UITianFuItem : public Engine::Behaviour {
public:
    void SetData(const TalentDef* dataParm, std::int32_t indexNum);
    void Clear();
    // Flashes the level-up effect when the id is this cell's talent.
    void ShowEffect(std::int32_t id);
    void OnClick();

    bool IsStudy() const;
    bool CanStudy() const;
    std::int32_t Index() const { return m_index; }
    // The group position (1 to 3) of the bound talent, 0 when unbound.
    std::int32_t Group() const;

    const TalentDef* m_data = nullptr;
    std::int32_t m_id = 0;
    std::int32_t m_index = -1;
    Engine::Ref<UISpriteEx> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_di;
    Engine::Ref<Engine::SceneObject> m_lianxian, m_lianxian_di, m_effect;
    // The talent's number in its chain ("1级"), under the chain's picture.
    Engine::Ref<Engine::UI::Label> m_num;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UITianFuItem> s_class;
};
