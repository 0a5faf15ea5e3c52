#pragma once

class Item;
namespace Engine::UI {
class Sprite;
}

namespace ShopEquipMark {

// The comparison mark of an equipment cell against what is worn: the blinking up arrow when better
// or the part is free, no image when equal (for rings and bracelets: equal to the weaker worn
// piece), "Common_Down" when worse; then shown.
void ShowWornMark(Engine::UI::Sprite& mark, const Item& item);

}  // namespace ShopEquipMark
