#pragma once

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine

// Hides the HUD's party part in maps where it must not be used (copies, arena fights).
class UICopyMapMode : public Engine::Behaviour {
public:
    void Enable(bool b);

    Engine::Ref<Engine::SceneObject> m_party;
    Engine::Ref<Engine::SceneObject> m_MinChat;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UICopyMapMode> s_class;
};
