#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/model/eItemType.h"

class Item;
namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

// What the NPC shop's parts share: the bag lists by filter, the currency icons and the count
// picker of its buy and sell sides.
namespace ShopLists {

using ItemPtr = std::shared_ptr<Item>;

// The bag's sellable items of a filter group, in bag order: 16 every type but honour items, 3
// equipment, 2 gems, 4 consumables, drugs and chests. Another value: nullopt.
std::optional<std::vector<ItemPtr>> SellableItems(eItemType group);
// The bag's equipment, sellable or not, in bag order.
std::vector<ItemPtr> EquipItems();

// The common two-button confirmation: the left button closes it, the right one closes it and
// runs `confirm`.
void Ask(const std::string& text, std::function<void()> confirm);
// The warning line of a sale that holds violet or golden items (750008 for both when
// `bothHasOwnText`, else violet before golden).
std::string QualityWarning(bool violet, bool golden, bool bothHasOwnText);
// A batch sale: asks, warning of the violet or golden items among `ticked()`, and when confirmed
// sells what is ticked then in one request (none when nothing is).
void AskBatchSale(std::function<std::vector<ItemPtr>()> ticked);
// One sale request for the items, with its sound.
void SellAll(const std::vector<ItemPtr>& items);

// A sale or decomposition answered with `code`: 1 while a shop is shown lists the bag again.
void RefreshAfterReply(std::int32_t code);

// Coin is sell types 1 and 3, gold type 2.
bool IsCoin(std::int32_t type);

// The count picker: a count kept within 1 and the maximum, and the total it costs.
struct Picker {
    // The picked count, the unit price of the shown item and the count's upper bound.
    std::int32_t numPicker = 1;
    std::int32_t numValue = 0;
    std::int32_t maxNum = 99;

    // Below 1 becomes 1, then at or above the maximum becomes the maximum.
    void Clamp();
    std::int64_t Total() const { return static_cast<std::int64_t>(numPicker) * numValue; }
    // The most of a good the player's coin and bound coin pay for; with a price of 0 the
    // maximum itself.
    static std::int64_t Affordable(std::int64_t coin, std::int64_t bindCoin, std::int32_t price,
                                   std::int32_t max);

    // The controls, for the shop `mode` and the item of the selected cell (or none). In the sell
    // and decompose modes the count never passes the selected stack.
    void Add(const Item* selected, std::uint8_t mode);
    void Sub() { --numPicker; }
    // False, and nothing changed, for a text that is not a number.
    bool Typed(const std::string& text, const Item* selected, std::uint8_t mode);
    // Sell mode: the stack; buy mode: what the coin pays for; otherwise unchanged.
    void Max(const Item* selected, std::uint8_t mode);
    // Clamps, then shows the count in the field and the total in the label, and hands the count
    // to the shop. `writing` is set while the field is written, so its change notice is ignored.
    void Show(Engine::UI::InputField* field, Engine::UI::Label* total, bool& writing);

private:
    void CapAtStack(const Item* selected, std::uint8_t mode);
};

}  // namespace ShopLists
