#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Label;
class Slider;
}  // namespace Engine::UI
class UIDailyBoxList;

// The daily goals' liveness bar: filled by the day's liveness (200 fills it), the number beside
// it, and the reward boxes placed along it; refreshed whenever the daily list changes.
class UIPerSilder : public Engine::Behaviour {
public:
    void Ref();
    // The bar's share for a liveness: 200 fills it.
    static float Share(int liveness) { return static_cast<float>(liveness) / 200.0f; }

    Engine::Ref<Engine::UI::Slider> m_slider;
    Engine::Ref<UIDailyBoxList> m_list;
    Engine::Ref<Engine::UI::Label> m_number;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIPerSilder> s_class;
};
