#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Ref.h"

namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine
class Prop;

// The entry count, the entry time and the go button that the two boss-home tabs of the boss hub
// share, and their reward strip.
struct BossHomeEntry {
    static constexpr std::int32_t kCopy = 1234;
    static constexpr std::int32_t kEnterType = 15;

    Engine::Ref<Engine::UI::Label> leftCount, leftTime, timeUseOut, fight;
    Engine::Ref<Engine::SceneObject> goButton;

    // Purchases left, time held (red under ten minutes, white when none), the used-up text and
    // the go button; the go button's label is each tab's own.
    void Fill(bool setFight) const;
    // No time held but a purchase left.
    static bool OffersPurchase();
    // Buys time, offers a purchase with an enter button, or enters with the time held.
    static void Go(const std::function<void()>& enter);
    // Enters the boss home when the copy admits the player: `leaving` runs first (the tab hides),
    // then the boss hub closes and the entry goes out. False when refused.
    static bool Enter(const std::function<void()>& leaving);
    // "id,count;..." as unbound items; a malformed entry is logged and leaves the icons as they were.
    static void ShowRewards(std::string_view dropshow, std::vector<Engine::Ref<Prop>>& icons,
                            Prop* iconTemplate, Engine::UI::Grid* grid);
};
