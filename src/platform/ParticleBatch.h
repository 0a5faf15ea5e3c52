#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace Engine {

// What a painter shows of one playing effect: where it stands, how far through its duration it
// is (0 for one that loops), its particles' size, the name its colour comes from unless it has one
// of its own (0xRRGGBB, -1 for none) and the layer whose camera sees it.
struct ParticleDraw {
    Vector3 at;
    float life = 0;
    float size = 1;
    std::string_view name;
    int layer = 0;
    std::int32_t rgb = -1;
};

// Holds effects that play without scene objects of their own. A painter draws them at this
// component's place in the scene tree, in the order given, as it draws the particle systems it
// meets there.
class ParticleBatch : public Component {
public:
    // Appends the effects alive now; `name` stays valid until the next frame.
    virtual void CollectDraws(std::vector<ParticleDraw>& out) const = 0;
};

}  // namespace Engine
