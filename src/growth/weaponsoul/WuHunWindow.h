#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The weapon-soul page of the handbook window. Only its go button so far, which closes the
// handbook window.
class WuHunWindow : public Engine::Behaviour {
public:
    void OnGoBtnClick();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<WuHunWindow> s_class;
};
