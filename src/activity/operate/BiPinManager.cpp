/*
 * Chooses the contest rows for the current day and decides which player fills a prize tier.
 * GetCurrentDef has to run first, since it refreshes the shared row list, kind and last day that
 * the page and its tiers read. Candidates then prepares the top of the leaderboard, and PlaceTier
 * is called once per tier on that same list, using isUse on the entries as its memory between
 * calls.
 */
#include "activity/operate/BiPinManager.h"

#include <algorithm>

#include "activity/operate/OperateTexts.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "config/tables/WingsTitlesFashion.h"
#include "helpers/GameHelpers.h"
#include "rank/RankingData.h"

const std::vector<const ServerRankingsDef*>& BiPinManager::GetCurrentDef() {
    _defList.clear();
    open_days = GameHelpers::GetServerOpenDays() + 1;
    // The last day is inclusive, hence the - 1: a row opening on day 3 and lasting 2 days is
    // current on days 3 and 4.
    for (const auto& [id, row] : ServerRankingsDefManagerInstance::instance().data())
        if (row.m_open_day <= open_days && open_days <= row.m_open_day + row.m_dur_day - 1)
            _defList.push_back(&row);
    // Without a current row, cycleDay and showType keep their earlier values.
    if (!_defList.empty()) {
        cycleDay = _defList.front()->m_dur_day + _defList.front()->m_open_day - 1;
        showType = _defList.front()->m_type;
    }
    std::stable_sort(
        _defList.begin(), _defList.end(),
        [](const ServerRankingsDef* a, const ServerRankingsDef* b) { return a->m_id < b->m_id; });
    return _defList;
}

std::int32_t BiPinManager::RankingTypeOf(std::int32_t kind) {
    switch (kind) {
        case 1:
            return 10;
        case 2:
            return 6;
        case 3:
            return 26;
        case 4:
            return 30;
        case 5:
            return 1;
        default:
            return 0;
    }
}

std::string BiPinManager::CaptionOf(std::int32_t kind) {
    static constexpr std::int32_t kCaptions[] = {1010561, 1011294, 1011494, 1011393, 1011121};
    if (kind < 1 || kind > 5)
        return {};
    return GameHelpers::Language(kCaptions[kind - 1]);
}

std::vector<std::shared_ptr<RankingListData>> BiPinManager::Candidates(
    const std::vector<std::shared_ptr<RankingListData>>& board) {
    const auto placeholder = [] {
        auto entry = std::make_shared<RankingListData>();
        // With -1 the placeholder stays below a level or fighting threshold of 0 or more.
        entry->m_fighting = -1;
        entry->m_level = -1;
        entry->m_cimelia_id = -1;
        return entry;
    };
    std::vector<std::shared_ptr<RankingListData>> candidates;
    if (board.empty())
        for (int i = 0; i < 4; ++i)
            candidates.push_back(placeholder());
    for (std::size_t i = 0; i < 4; ++i) {
        if (i < board.size() && board[i]) {
            // The entries are shared with the leaderboard, not copied, so marks from an earlier
            // fill are still on them. Without this reset, those players would be passed over when
            // the page is filled again.
            board[i]->isUse = false;
            candidates.push_back(board[i]);
        } else {
            candidates.push_back(placeholder());
        }
    }
    return candidates;
}

// Takes the first match in board order, not the closest to the mark, so tiers must be asked from
// the top down. The result points into the candidates and isn't owned by the caller.
RankingListData* BiPinManager::PlaceTier(std::int32_t kind, const std::string& require,
                                         std::vector<std::shared_ptr<RankingListData>>& candidates) {
    const std::vector<std::string> parts = OperateTexts::Split(require, ';');
    std::int32_t threshold = 0;
    switch (kind) {
        case 1:
        case 5:
            threshold = OperateTexts::IntAt(parts, 0);
            break;
        case 2:
            if (parts.size() == 1)
                threshold = OperateTexts::IntAt(parts, 0) * 10;
            else if (parts.size() == 2)
                threshold = OperateTexts::IntAt(parts, 0) * 10 + OperateTexts::IntAt(parts, 1);
            break;
        case 3:
        case 4:
            if (parts.size() == 1)
                threshold = OperateTexts::IntAt(parts, 0) * 10;
            else if (parts.size() == 2)
                threshold = OperateTexts::IntAt(parts, 0) * 10 + OperateTexts::IntAt(parts, 1);
            break;
        default:
            return nullptr;
    }
    const auto passes = [&](const RankingListData& c) {
        switch (kind) {
            case 1:
                return c.m_level >= threshold;
            case 5:
                return c.m_fighting >= threshold;
            case 2: {
                const WingDef* wing = WingDefManagerInstance::instance().GetDataByID(c.m_wingName);
                // Quality outweighs level: against "3;5", threshold 35, a wing of quality 3 and
                // level 6 passes with 36, and quality 4 at level 0 passes with 40. An unknown wing
                // fails.
                return wing && wing->m_level + wing->m_quality * 10 >= threshold;
            }
            // Covers kinds 3 and 4, as other values have returned above. A treasure's level
            // already contains the tens, so it is compared directly.
            default: {
                const CimeliaDef* treasure =
                    CimeliaDefManagerInstance::instance().GetDataByID(c.m_cimelia_id);
                return treasure && treasure->m_level >= threshold;
            }
        }
    };
    for (const auto& candidate : candidates)
        if (candidate && !candidate->isUse && passes(*candidate)) {
            candidate->isUse = true;
            return candidate.get();
        }
    return nullptr;
}
