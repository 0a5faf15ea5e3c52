#pragma once

#include <deque>
#include <unordered_map>

#include "platform/Color.h"

// The default tint of unit and model materials, and the material colours a unit saved before it
// was painted over (poison). Saved colours are kept per unit: a colour saved by one unit is only
// ever given back to that unit.
class SceneColorInstance {
public:
    inline static const Engine::Color m_baseColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};

    // `unit` is the owner's token (the unit component); one call per material, in material order.
    static void SaveColor(const void* unit, Engine::Color color);
    // The oldest colour the unit saved, or the base colour when it saved none.
    static Engine::Color TakeColor(const void* unit);
    // How many colours the unit still has saved.
    static std::size_t SavedCount(const void* unit);
    // Drops what the unit saved (the unit goes away).
    static void Forget(const void* unit);
    static void Clear();

private:
    static std::unordered_map<const void*, std::deque<Engine::Color>>& Saved();
};
