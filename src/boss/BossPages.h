#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Texture;
}  // namespace Engine::UI
class Prop;

// What the boss pages share: card pictures, reward grids and the flight to a boss.
namespace BossPages {

// The card picture "UITexture/boss_card_res/<name>"; false (and no picture) when there is none.
bool LoadCardTexture(Engine::UI::Texture* texture, const std::string& name);

// Fills a reward grid from "id,count;id,count" entries, leaving out equipment of another career.
// An entry without both numbers is logged with the whole text and stops the refresh, so the grid
// keeps what it showed.
void SetRewards(std::string_view rewards, std::vector<Engine::Ref<Prop>>& icons, Prop* iconTemplate,
                Engine::UI::Grid* grid);

// A flight by transfer shoes to a boss. Every check runs before the route or the move state is
// touched, so a refused flight leaves the player walking where he was.
struct Flight {
    std::int32_t mapId = 0;
    std::int32_t x = 0;  // wire coordinates
    std::int32_t y = 0;
    std::int32_t useType = 0;
    std::int32_t useId = 0;
    std::int32_t line = 0;
};
// False, with the refusal shown by the checks, when nothing was sent.
bool Fly(const Flight& flight);
// The wire coordinate of a whole-unit table position.
std::int32_t Wire(std::int32_t tableUnits);
// Closes the strength window and the boss hub after a flight or an entry, with the sound.
void CloseHubAfterGo();

// "00" .. "99", then as many digits as needed.
std::string TwoDigits(std::int64_t value);

}  // namespace BossPages
