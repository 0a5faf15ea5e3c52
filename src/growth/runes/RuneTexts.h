#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class Soul_infoDef;

namespace RuneTexts {

// A whole percentage ("15%"), as the rune pages show experience bonuses.
std::string WholePercent(double ratio);
// Experience over the table's full experience as a whole percentage; a full experience of 0 or
// less shows "0%" rather than dividing by it.
std::string ExpPercent(std::int64_t exp);
// A cost text: entries "id,amount" joined by ";" into `cost`; a repeated id keeps the last amount
// and a malformed entry is skipped.
void ParseCost(std::string_view text, std::map<std::int32_t, std::int64_t>& cost);

// The caption and value of a rune's own attribute; `expAsPercent` shows experience as a share of
// the full experience. Both empty for an unknown kind.
struct AttrLine {
    std::string label;
    std::string value;
};
AttrLine Attribute(const Soul_infoDef& row, bool expAsPercent);

}  // namespace RuneTexts
