#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The attributes the strengthen and combo pages show, and their lines: ids in first-seen order with
// their summed values.
namespace GhostAttrFilter {

using AttrMap = std::vector<std::pair<int, int>>;

// 6 to 11, 12, 13 and 2, less the attack pairs of the other careers.
std::vector<int> ShownIds(std::int32_t career);
bool Contains(const std::vector<int>& ids, int id);
// Adds the value to the id's entry, appending the id when it is new.
void Add(AttrMap& map, int id, int value);
int Get(const AttrMap& map, int id);
// Each "id,value" entry of an attribute text whose id the filter holds.
void AddFiltered(AttrMap& map, std::string_view text, const std::vector<int>& ids);
// 6, 8 and 10 stand for their pairs; 7, 9 and 11 make no line of their own.
bool IsPairStart(int id);
bool IsPairEnd(int id);
// The pair's name text.
std::string PairName(int id);
// An attribute's name followed by ":".
std::string Name(int id);

}  // namespace GhostAttrFilter
