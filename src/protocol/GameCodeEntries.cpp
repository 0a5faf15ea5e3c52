/*
 * Serves the generated id table, whole or one row by value; both results point into that constant
 * array, so nobody frees them.
 */
#include "protocol/GameCodeEntries.h"

#include <algorithm>
#include <iterator>

#include "protocol/GameCodeEntryTable.h"

namespace ProtoNetWorkMessage {

std::span<const GameCodeEntry> GameCodeEntries() {
    return detail::kGameCodeEntries;
}

const GameCodeEntry* FindGameCodeEntry(GameCode code) {
    // Sorted by value, so a binary search finds the entry.
    const auto* begin = std::begin(detail::kGameCodeEntries);
    const auto* end = std::end(detail::kGameCodeEntries);
    const auto* it =
        std::lower_bound(begin, end, code, [](const GameCodeEntry& e, GameCode c) { return e.code < c; });
    // lower_bound stops at the next larger entry for a missing code, or at end, which must be
    // ruled out before it is read.
    return it != end && it->code == code ? it : nullptr;
}

}  // namespace ProtoNetWorkMessage
