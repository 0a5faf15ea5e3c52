#pragma once

#include "core/Timer.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Label;
}

// The map-name banner: fades in over 1 s after a map change, stays 2 s, fades out over 1 s.
class UIMapName : public Engine::Behaviour {
public:
    void Ref();
    void Finish();

    Engine::Ref<Engine::SceneObject> m_obj;
    Engine::Ref<Engine::UI::Label> m_name;
    TimeCounter m_counter;
    bool m_work = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<UIMapName> s_class;
};
