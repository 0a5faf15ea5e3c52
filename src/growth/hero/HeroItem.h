#pragma once

#include <functional>

#include "growth/hero/HeroData.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
namespace UI {
class Label;
class Sprite;
}  // namespace UI
}  // namespace Engine

// One cell of a hero list: the name, the in-combat mark and the reminder dot.
class HeroItem : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(const HeroData&)>;

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> BattlingSpr;
    Engine::Ref<Engine::SceneObject> reminder;

    const HeroData* Data() const { return m_hasData ? &data : nullptr; }
    void SetData(const HeroData& heroData, ClickAction onClick);
    void SetOnClick(ClickAction onClick);
    void Hide();
    // The dot: the hero may be activated, or, with no master hero in combat, it is the given one.
    void CheckReminder(const HeroData* heroDataParm);

    HeroData data;

private:
    bool m_hasData = false;
    ClickAction m_onClick;
    static const Engine::ClassInfo<HeroItem> s_class;
};
