#pragma once

#include <array>
#include <string>
#include <vector>

class HonourDef;
namespace Engine::UI {
class Texture;
}

// The eleven attribute kinds a medal row shows, in their fixed order: the three attack pairs
// (present when their top is not 0), then the single values.
namespace HonourAttributes {

inline constexpr int kKinds = 11;
// Language ids of the kinds' captions.
inline constexpr std::array<int, kKinds> kCaptions = {302000017, 1011372, 1011566, 1010499, 1010500, 1010498,
                                                      1010566,   1010571, 1013599, 1010572, 1010573};

std::vector<int> PresentKinds(const HonourDef& row);
// "bottom-top" for an attack pair, else the value in decimal.
std::string Value(const HonourDef& row, int kind);
std::array<std::string, kKinds> Captions();
// Shows a medal's picture from "MedalTex/"; a picture that does not load keeps the one before.
bool SetPicture(Engine::UI::Texture* tex, const std::string& picture);

}  // namespace HonourAttributes
