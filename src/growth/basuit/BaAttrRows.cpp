/*
 * Turns a map of attribute ids into numbered display rows and hands each to the caller's fill
 * function, so the caller alone deals with widgets.
 */
#include "growth/basuit/BaAttrRows.h"

#include "helpers/GameHelpers.h"

namespace BaAttrRows {

std::int32_t Value(const Values& values, std::int32_t id) {
    const std::int32_t* v = values.Find(id);
    return v ? *v : 0;
}

// With {6: 10, 7: 20, 37: 250}, fill gets row 0 with 10 and 20, then row 1 with 250, -1 and "+",
// and the result is 2.
std::size_t Walk(const Values& values, const FillRow& fill) {
    std::size_t row = 0;
    for (const auto& [id, value] : values) {
        switch (id) {
            case 6:
                fill(row++, GameHelpers::Language(302000017) + ":", value, Value(values, 7), "");
                break;
            case 8:
                fill(row++, GameHelpers::Language(1011372) + ":", value, Value(values, 9), "");
                break;
            case 10:
                fill(row++, GameHelpers::Language(1011566) + ":", value, Value(values, 11), "");
                break;
            // These values were read as the top of 6, 8 or 10, so the row number must not advance
            // and leave a gap.
            case 7:
            case 9:
            case 11:
                break;
            default: {
                const std::string name = id == 17   ? GameHelpers::Language(1011302)
                                         : id == 21 ? GameHelpers::Language(1011529)
                                         : id == 22 ? GameHelpers::Language(1011181)
                                                    : GameHelpers::instance().GetAttributeStringByType(id);
                fill(row++, name + ":", value, -1, id == 37 ? "+" : id == 38 ? "-" : "");
                break;
            }
        }
    }
    return row;
}

}  // namespace BaAttrRows
