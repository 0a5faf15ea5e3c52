#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/Activities.h"
#include "core/SingleInstance.h"

class RankingListData;

// The daily rank contest of a new server's first seven days: the rows of the day, the contest
// kind and its last day.
class BiPinManager : public SingleInstance::SingleInstance<BiPinManager> {
public:
    std::vector<const ServerRankingsDef*> _defList;
    std::int32_t open_days = 0;
    std::int32_t cycleDay = 0;
    std::int32_t showType = 0;

    // The rows current on open_days (whole days since the opening + 1), by id.
    const std::vector<const ServerRankingsDef*>& GetCurrentDef();
    // The leaderboard a contest kind reads; 0 for no kind.
    static std::int32_t RankingTypeOf(std::int32_t kind);
    // The tab caption of a contest kind; empty outside 1 to 5.
    static std::string CaptionOf(std::int32_t kind);

    // The leaderboard's first four places, padded with placeholders that pass no test.
    static std::vector<std::shared_ptr<RankingListData>> Candidates(
        const std::vector<std::shared_ptr<RankingListData>>& board);
    // The first candidate not yet placed that meets the tier's requirement; it is marked placed.
    // Null when nobody qualifies.
    static RankingListData* PlaceTier(std::int32_t kind, const std::string& require,
                                      std::vector<std::shared_ptr<RankingListData>>& candidates);
};
