#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
}
namespace Engine::UI {
class Grid;
}

// Re-lays out its grid at the next late step whenever a feature says the grid's buttons changed.
class UIGridRef : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Grid> m_grid;

    // The argument is not used.
    void Ref(int index);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIGridRef> s_class;
};
