#pragma once

#include <cstdint>
#include <string>

#include "platform/Ref.h"

namespace Engine {
class SceneObject;
}

// A left-hand entry of one of the two open-server panels (OpenServerActivityPanel,
// OpenServerBiPinPanel, each with its own OpenServerLeftBtn); what an entry registers once it is
// given its dot object is here.
class OpenServerLeftBtnBase {
public:
    virtual ~OpenServerLeftBtnBase() = default;

    // The entry's type (competition types 1 to 5, 10 the people-boss fight) and its shown name.
    std::int32_t m_type = 0;
    std::string m_name;

    // Remembers the dot and registers the entry's nodes: by its type, then by its name.
    void SetRedDot(Engine::SceneObject* dot);
    void ShowHideDot(bool show);

    Engine::Ref<Engine::SceneObject> m_redDot;

protected:
    // The node the entry's name asks for on this panel, if any.
    virtual void RegisterByName() = 0;
};
