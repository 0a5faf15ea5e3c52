#pragma once

#include <cstdint>

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The medal page of the handbook window. Only what the handbook asks of it so far: it shows the
// current medal, and refreshes itself each time it is activated.
class MedalWindow : public Engine::Behaviour {
public:
    // The medal shown; 0 before any.
    std::int32_t m_curMedalId = 0;
    std::int32_t m_refreshes = 0;

    void UpdateMedalInfo(std::int32_t medalId);

protected:
    void OnEnable() override;

private:
    static const Engine::ClassInfo<MedalWindow> s_class;
};
