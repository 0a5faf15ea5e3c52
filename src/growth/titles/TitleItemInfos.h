#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Sprite;
}  // namespace Engine::UI
class TitleDef;

// One title entry of a category list: the title's sprite, its highlight and its worn mark.
class TitleItemInfos : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Sprite> m_TitleIcon;
    // The icon's sprite animation, when it has one.
    Engine::Ref<Engine::Behaviour> m_titleAnim;
    Engine::Ref<Engine::SceneObject> m_sptSelected;
    Engine::Ref<Engine::SceneObject> m_Equipped;

    void SetTitleInfos(const TitleDef* row);
    void RefreshEquipState(const TitleDef* row, std::int32_t wornId);
    void OnClicked(bool on);

private:
    static const Engine::ClassInfo<TitleItemInfos> s_class;
};
