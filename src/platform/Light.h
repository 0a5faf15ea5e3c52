#pragma once

#include "platform/Behaviour.h"
#include "platform/Color.h"

namespace Engine {

template <class T>
class ClassInfo;

// A light: nothing is lit here, but its settings are state that tests and tools can read.
class Light : public Behaviour {
public:
    enum class Type { Spot, Directional, Point };
    enum class RenderMode { Auto, ForcePixel, ForceVertex };

    Type type = Type::Point;
    bool shadows = false;
    RenderMode renderMode = RenderMode::Auto;
    // Bit n for layer n.
    int cullingMask = -1;
    float range = 10;
    float intensity = 1;
    float bounceIntensity = 1;
    Color color{1, 1, 1, 1};

private:
    static const ClassInfo<Light> s_class;
};

}  // namespace Engine
