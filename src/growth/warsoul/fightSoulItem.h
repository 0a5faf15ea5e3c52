#pragma once

#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class WarSoulDef;
namespace Engine::UI {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace Engine::UI

// The one war-soul cell of every page: body slots, bags, the feed slots and the hunt result. Its
// flags come with the layout and never change.
class fightSoulItem : public Engine::Behaviour {
public:
    void Init(std::int32_t configId, std::int32_t count);
    void ReSet();
    void Show();
    void Hide();
    fightSoulItem* CreateSoulItem();
    // Flashes a soul that arrived in the feed bag (new, or more of it than before the feed).
    void ShowEffect(std::int32_t id);
    void OnClick();

    Engine::Ref<Engine::UI::Sprite> m_Icon;
    Engine::Ref<Engine::UI::Sprite> m_Quality;
    Engine::Ref<Engine::UI::Label> m_Count;
    Engine::Ref<Engine::UI::Sprite> m_Star;
    Engine::Ref<Engine::UI::TweenAlpha> m_Arrow;
    Engine::Ref<Engine::UI::Label> m_equipedName;
    std::int32_t m_SQCount = 1;
    std::int32_t m_Type = 0;
    bool InBag = true;
    bool InShootSoulResult = false;
    bool InRebirthBag = false;
    bool InRebirthSelelct = false;
    Engine::Ref<Engine::SceneObject> m_sucEffect;
    Engine::Ref<Engine::SceneObject> m_failEffect;
    Engine::Ref<Engine::SceneObject> m_recoverEffect;
    std::int32_t _selectindex = 0;
    const WarSoulDef* _def = nullptr;

private:
    Engine::Routine Flash();
    void SetArrow(bool shown);

    static const Engine::ClassInfo<fightSoulItem> s_class;
};
