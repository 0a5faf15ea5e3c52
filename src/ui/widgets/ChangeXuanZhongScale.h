#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Back to scale 1 a frame after every activation (the selection mark's pop tween may have left it
// elsewhere).
class ChangeXuanZhongScale : public Engine::Behaviour {
protected:
    void OnEnable() override;

private:
    static const Engine::ClassInfo<ChangeXuanZhongScale> s_class;
    Engine::Routine ResetScale();
};
