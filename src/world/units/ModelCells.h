#pragma once

#include <string>
#include <string_view>

class SbkEquipmentDef;
class NewFashionDef;

// Model names in table cells: one cell per career, a cell may list several names split by ";".
namespace ModelCells {

// An entry of a ";" list by index (empty past the list); a cell without ";" is used whole.
std::string Entry(std::string_view cell, int index);
// The warrior, mage or taoist cell for careers 1 to 3; empty for any other career.
std::string_view SuitCell(const SbkEquipmentDef& row, int career);
std::string_view FashionCell(const NewFashionDef& row, int career);
// The warrior cell, whole for show type 2, else the entry of the show type.
std::string FashionWarriorEntry(const NewFashionDef& row, int showType);
// The castle-siege suit row of an id; none for 0.
const SbkEquipmentDef* Suit(int id);

}  // namespace ModelCells
