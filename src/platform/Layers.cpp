/*
 * Keeps one process-wide table of layer names, created with its two built-in names on first use
 * and never freed. Lookups and changes go through the same table without a lock.
 */
#include "platform/Layers.h"

#include <array>

namespace Engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static auto* names = [] {
        auto* n = new std::array<std::string, Layers::kCount>;
        (*n)[Layers::kDefault] = "Default";
        (*n)[Layers::kUI] = "UI";
        return n;
    }();
    return *names;
}

}  // namespace

// Empty text is refused first, as it would otherwise match the first unnamed layer. If two layers
// share a name, the lower number wins.
int Layers::FromName(std::string_view name) {
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

// The view points into the table, so redefining the layer or calling Reset invalidates it.
std::string_view Layers::Name(int layer) {
    return layer >= 0 && layer < kCount ? std::string_view(Names()[static_cast<std::size_t>(layer)])
                                        : std::string_view{};
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount)
        return false;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void Layers::Reset() {
    auto& names = Names();
    for (auto& n : names)
        n.clear();
    names[kDefault] = "Default";
    names[kUI] = "UI";
}

}  // namespace Engine
