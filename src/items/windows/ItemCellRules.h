#pragma once

#include <string>

class Item;
namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Label;
class Sprite;
}  // namespace Engine::UI

// What the item cells of the bag and warehouse lists share.
namespace ItemCellRules {

// The player cannot use the item: level, career, sex, rebirth level, or a guild item without a
// guild.
bool CannotUse(const Item& item);
// A count of 1 or 0 shows no number.
std::string CountText(int number);
// Meant for another career or sex: the equipment marks stay hidden.
bool NotForPlayer(const Item& item);

// How an equipment item stands against what is worn on its part, by combat power: for rings
// and bracelets against the weaker of the two worn pieces, and `Free` while either side is empty;
// for other parts `Free` when nothing is worn there.
enum class WornCompare { Free, Better, Equal, Worse };
WornCompare CompareWithWorn(const Item& item);
// Rings and bracelets, the parts with two sides.
bool IsTwoSided(const Item& item);
// The warehouse and house cells' arrow: better than the worn piece, or a free part that has one
// side (a free ring or bracelet side shows nothing there).
bool IsUpgrade(const Item& item);

constexpr const char* kUpArrow = "ui_common_arrow_01";
constexpr const char* kDownArrow = "Common_Down";
// The up arrow, blinking (alpha 1 to 0 in a loop), shown.
void OpenUpArrow(Engine::UI::Sprite& mark);
// Sets the mark's arrow (kUpArrow, kDownArrow or none) and, where the cell's layout puts a
// "MarkWord" label beside the mark, the word that says what the arrow means.
void SetArrow(Engine::UI::Sprite& mark, const char* sprite);
// Shows or hides the mark, and its word with it.
void ShowMark(Engine::UI::Sprite* mark, bool shown);
// The "MarkWord" label beside the mark, if its layout has one. A cell that fills often finds it
// once and hands it to the two calls below.
Engine::UI::Label* MarkWordOf(const Engine::UI::Sprite& mark);
void SetArrow(Engine::UI::Sprite& mark, const char* sprite, Engine::UI::Label* word);
void ShowMark(Engine::UI::Sprite* mark, bool shown, Engine::UI::Label* word);

// The warehouse and house cells mark only an upgrade, with the up arrow; anything else clears the
// mark. Items for another career or sex leave it as it is.
void MarkUpgradeOnly(Engine::UI::Sprite* mark, const Item& item);

// The widgets of a warehouse or house cell; any may be missing.
struct HouseCellParts {
    Engine::UI::Sprite* icon = nullptr;
    Engine::UI::Label* num = nullptr;
    Engine::UI::Sprite* qua = nullptr;
    Engine::UI::Sprite* mark = nullptr;
    Engine::UI::Label* markLab = nullptr;
    Engine::SceneObject* mask = nullptr;
    Engine::SceneObject* bind = nullptr;
};
// An emptied cell: no icon, number, quality, marks, mask or bind sign, and its icon takes no taps.
void ClearHouseCell(const HouseCellParts& cell);

// The offer of a locked bag cell: with the bag at its most, the floating text `fullText`;
// otherwise the price and level of the next five cells in a confirm dialog whose yes sends 16018
// (below the step's level only with the gold for it).
void OfferBagUnlock(int fullText);

}  // namespace ItemCellRules
