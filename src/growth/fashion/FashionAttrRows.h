#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Ref.h"

class BaAttrItem;

// The attribute rows of the fashion page, the wardrobe and the piece panel share one rule: the
// sums of an attribute string per id, the career's own attack pair only, each pair as one row.
namespace FashionAttrRows {

using Sums = OrderedMap<std::int32_t, std::int32_t>;

// Adds "id,value;id,value" to the sums; a new id goes at the end. Entries that do not read as
// two numbers are skipped.
void Sum(Sums& sums, std::string_view attributes);
// The ids of the other careers' attack pairs (none for a career outside 1 to 3).
std::vector<std::int32_t> NoContainsIds(std::int32_t career);
// Fills rows from the first, one per shown attribute; `signs`: ids 37 and 38 as "+" and "-"
// percentages (the wardrobe's form), else every id as a plain number. Rows past the last shown
// one are left as they are. Answers how many rows were filled.
int Fill(Sums& sums, const std::vector<Engine::Ref<BaAttrItem>>& rows, std::int32_t career, bool signs);

}  // namespace FashionAttrRows
