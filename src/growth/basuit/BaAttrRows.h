#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/OrderedMap.h"

// The attribute list rule of the suit pages (the 'ba' suit, another player's 'ba' suit, the castle
// suit and its combo): each attack pair is one row named by its caption, the pair's second id
// takes no row, 17, 21 and 22 have their own names, 37 and 38 show as "+" and "-" percentages.
namespace BaAttrRows {

using Values = OrderedMap<std::int32_t, std::int32_t>;
// Fills row `row` (from 0, one per shown id); a row past the list's end is the caller's to skip.
using FillRow = std::function<void(std::size_t row, const std::string& name, int bottom, int top,
                                   const std::string& sign)>;

// Walks `values` in order (pair rows carry no ":", the others end with it); answers the number
// of rows filled.
std::size_t Walk(const Values& values, const FillRow& fill);
// The value of `id`, 0 when missing.
std::int32_t Value(const Values& values, std::int32_t id);

}  // namespace BaAttrRows
