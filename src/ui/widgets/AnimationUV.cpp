/*
 * Shows one tile of a texture sheet by shifting and scaling the main texture of the renderer's
 * material. OnStart stores the start time, and OnUpdate derives the tile from the time elapsed
 * since then instead of counting frames, so a slow frame skips tiles and the speed holds. Without
 * loop, reaching the last tile clears play, and the renderer may be switched off too.
 */
#include "ui/widgets/AnimationUV.h"

#include <cmath>

#include "platform/ClassRegistry.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

namespace {

// Registers the shared fields through T, so both components list the same names; index and
// offsettime are run-time state and stay out.
template <class T>
Engine::ClassInfo<T> Describe(const char* name) {
    return std::move(Engine::ClassInfo<T>(name)
                         .Field("uvAnimationTileX", &T::uvAnimationTileX)
                         .Field("uvAnimationTileY", &T::uvAnimationTileY)
                         .Field("framesPerSecond", &T::framesPerSecond)
                         .Field("loop", &T::loop)
                         .Field("play", &T::play)
                         .Field("Hidewhenstopplaying", &T::Hidewhenstopplaying));
}

}  // namespace

const Engine::ClassInfo<AnimationUV> AnimationUV::s_class = Describe<AnimationUV>("AnimationUV");
const Engine::ClassInfo<AnimationUV1> AnimationUV1::s_class =
    Describe<AnimationUV1>("AnimationUV1").Base<AnimationUV>();

void AnimationUV::OnStart() {
    offsettime = Engine::Time::time();
}

void AnimationUV::OnUpdate() {
    index = static_cast<int>(std::trunc((Engine::Time::time() - offsettime) * framesPerSecond));
    const int tiles = uvAnimationTileX * uvAnimationTileY;
    // A sheet without tiles has nothing to show (and nothing to divide by).
    if (uvAnimationTileX <= 0 || uvAnimationTileY <= 0)
        return;
    if (play) {
        index %= tiles;
        const Engine::Vector2 size{1.0f / static_cast<float>(uvAnimationTileX),
                                   1.0f / static_cast<float>(uvAnimationTileY)};
        // Row 0 is the top of the sheet while v grows upwards, hence the subtraction from 1. With
        // 4 x 2 tiles and index 5, size is (0.25, 0.5), column 1 and row 1 give the offset (0.25,
        // 0).
        const Engine::Vector2 offset{static_cast<float>(index % uvAnimationTileX) * size.x,
                                     1.0f - size.y - static_cast<float>(index / uvAnimationTileX) * size.y};
        if (auto* renderer = GetComponent<Engine::Renderer>()) {
            const auto material = renderer->material();
            material->SetTextureOffset("_MainTex", offset);
            material->SetTextureScale("_MainTex", size);
        }
    }
    // With 24 tiles at 10 a second this is reached at index 23, about 2.3 s after the start.
    if (!loop && index >= tiles - 1) {
        play = false;
        if (Hidewhenstopplaying)
            if (auto* renderer = GetComponent<Engine::Renderer>())
                renderer->set_enabled(false);
    }
}
