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

// The daily goals' liveness bar: filled by the day's liveness, the number beside it, and the
// reward boxes placed along it; refreshed whenever the daily list changes.
class UIPerSilder : public Engine::Behaviour {
public:
    void Ref();
    // The bar's share for a liveness, on the scale the boxes are placed by: the dearest box's
    // liveness fills it (200 while no box is known), so the bar reaches a box when its liveness does.
    static float Share(int liveness, int maxLiveness) {
        return static_cast<float>(liveness) / static_cast<float>(maxLiveness > 0 ? maxLiveness : 200);
    }

    Engine::Ref<Engine::UI::Slider> m_slider;
    Engine::Ref<UIDailyBoxList> m_list;
    Engine::Ref<Engine::UI::Label> m_number;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIPerSilder> s_class;
};
