#pragma once

#include <cstdint>

namespace Engine {
class Behaviour;
}
namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

// The sort buttons of the bag and warehouse views: a press asks the server to sort one package
// and rests the button for 10 s, its label counting the seconds down in red. The owner repeats
// its "ChangeTime" once a second while resting and calls Tick from it.
namespace SortCountdown {

constexpr int kSeconds = 10;

// Nothing while resting (`changeOk` false); otherwise sends 16012 for `packageType`.
void Press(Engine::Behaviour& owner, std::int32_t packageType, bool& changeOk, int time,
           Engine::UI::Button* button, Engine::UI::Label* label);
// One second: the label shows what is left; at 0 the button and its caption come back.
void Tick(Engine::Behaviour& owner, int captionText, bool& changeOk, int& time, Engine::UI::Button* button,
          Engine::UI::Label* label);

}  // namespace SortCountdown
