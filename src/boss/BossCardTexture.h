#pragma once

#include <string>

namespace Engine::UI {
class Texture;
}

// Shows a boss card picture of "UITexture/boss_card_res/"; a name that is not a plain file name,
// or a picture that is missing, leaves the texture as it was.
bool LoadBossCardTexture(Engine::UI::Texture* texture, const std::string& name);
