#pragma once

#include "platform/Behaviour.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// Keeps the phone's navigation buttons hidden; a desktop has none, so there is nothing to do.
class HideAndroidButtons : public Engine::Behaviour {
private:
    static const Engine::ClassInfo<HideAndroidButtons> s_class;
};
