#pragma once

#include <cstdint>

namespace Engine {
class SceneObject;
}

// Plays the effect group of a skill row on a scene object, for features outside the skill states.
class SkillEffect {
public:
    // `target` is used by effect type 3; `isCast` picks the caster's or the recipient's effect for
    // type 0. Logs and plays nothing for a missing row, a missing target or an effect that cannot
    // be had.
    static void Play(Engine::SceneObject* go, std::int32_t useId, Engine::SceneObject* target, bool isCast);
};
