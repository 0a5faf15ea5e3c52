#pragma once

#include <string>

class Item;

// What the item cells of the bag and warehouse lists share.
namespace ItemCellRules {

// The player cannot use the item: level, career, sex, rebirth level, or a guild item without a
// guild.
bool CannotUse(const Item& item);
// A count of 1 or 0 shows no number.
std::string CountText(int number);
// Meant for another career or sex: the equipment marks stay hidden.
bool NotForPlayer(const Item& item);

}  // namespace ItemCellRules
