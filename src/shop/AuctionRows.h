#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Ref.h"

namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI
class Item;

// What the auction's listing rows and shelf rows show alike.
namespace AuctionRows {

// The coin icon for cost type 3, the gold icon for anything else.
const char* CostIcon(std::int32_t costType);
// The name in its quality colour, with "+" and the strengthen level from 1 up.
std::string ColouredName(const Item& item);
// The item's icon, quality frame, name, strengthen level and its frame.
void ShowItem(const Item& item, Engine::UI::Sprite* icon, Engine::UI::Sprite* quality,
              Engine::UI::Label* name, Engine::UI::Label* strength, Engine::UI::Sprite* strengthBg);
// The item tips of a listing's item; a wing suit opens the wing tips on it.
void OpenTips(const std::shared_ptr<Item>& item, int tipsType, bool otherPlayer);

}  // namespace AuctionRows
