// The helper object's decoders of item lists (constants and reward cells) into item records: they
// live with the record they make.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/CellSplit.h"
#include "config/TableHelper.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "helpers/HelperHooks.h"
#include "items/model/PropData.h"

namespace {

// Null when the constant has no row; PropPairs turns that into nullopt.
const ConstDefineDef* Const(eConstDefine type) {
    return ConstDefineDefManagerInstance::instance().GetDataByID(static_cast<std::int32_t>(type));
}

// Returns nullopt for a missing row but an empty vector for a row that yields no pairs, so callers
// can tell the two apart.
std::optional<std::vector<PropData>> PropPairs(eConstDefine type, bool idFirst) {
    const ConstDefineDef* row = Const(type);
    if (!row)
        return std::nullopt;
    // Both separators split alike, giving one flat list read two at a time. "101,5;102,3" becomes
    // items 101 and 102 with counts 5 and 3 when idFirst is true, and items 5 and 3 with counts
    // 101 and 102 when it is false.
    const auto pieces = SplitCellAny(row->m_value_list, ",;");
    std::vector<PropData> props;
    for (std::size_t i = 0; i < pieces.size(); i += 2) {
        std::int32_t a = 0, b = 0;
        // Tested before the partner check, so a last piece that is not a number is skipped and
        // does not throw.
        if (!TableHelper::TryParseInt32(pieces[i], a))
            continue;
        // A complete row holds pairs; a number without its partner is a broken row.
        if (i + 1 >= pieces.size())
            throw std::invalid_argument("unpaired entry in constant " +
                                        std::to_string(static_cast<int>(type)));
        if (!TableHelper::TryParseInt32(pieces[i + 1], b))
            continue;
        props.emplace_back(idFirst ? a : b, idFirst ? b : a, false);
    }
    return props;
}

}  // namespace

std::optional<std::vector<PropData>> GameHelpers::GetPropList(eConstDefine type) {
    return PropPairs(type, true);
}

std::optional<std::vector<PropData>> GameHelpers::GetPropListEx(eConstDefine type) {
    return PropPairs(type, false);
}

std::vector<PropData> GameHelpers::BuildPropData(std::string_view value, std::string_view warrior,
                                                 std::string_view master, std::string_view taoist) {
    const std::int64_t career = HelperHooks::Player()(PlayerValue::Career);
    const std::int64_t playerSex = HelperHooks::Player()(PlayerValue::Sex);
    std::vector<std::string_view> cells;
    // The career's cell goes in ahead of the common one, so its entries come first in the result.
    // Any other career value gets the common cell alone.
    if (career == 1)
        cells.push_back(warrior);
    else if (career == 2)
        cells.push_back(master);
    else if (career == 3)
        cells.push_back(taoist);
    cells.push_back(value);
    std::vector<PropData> props;
    for (std::string_view cell : cells) {
        if (cell.empty())
            continue;
        for (std::string_view entry : SplitCellAny(cell, ";")) {
            const auto pieces = SplitCellAny(entry, ",");
            // Entries need id, count and bind flag; shorter ones are dropped silently.
            if (pieces.size() < 3)
                continue;
            const std::int32_t id = StrictInt32(pieces[0]);
            const std::int32_t count = StrictInt32(pieces[1]);
            // Exactly "1" means bound; any other text, even "01", means unbound.
            const bool bound = pieces[2] == "1";
            if (pieces.size() > 3) {
                const std::int32_t sex = StrictInt32(pieces[3]);
                // The optional fourth piece filters by sex, and -1 fits both: "200,1,1,-1" is kept
                // for everyone, as is "200,1,1" without a fourth piece.
                if (sex != -1 && sex != playerSex)
                    continue;
            }
            props.emplace_back(id, count, bound);
        }
    }
    return props;
}
