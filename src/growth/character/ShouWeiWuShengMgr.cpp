/*
 * Parses two texts of the constant table into a reward list and a cost list, and answers level
 * lookups from them. The constructor loads both lists; the lookups read the player's level afresh
 * on each call and rely on table order. The role reset registered at the end drops the instance,
 * credited experience included.
 */
#include "growth/character/ShouWeiWuShengMgr.h"

#include <string>

#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "config/tables/GlobalTunables.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"

namespace {

// "a,b;c,d": items with fewer than two parts are skipped; a part that is no number reads as 0.
template <class F>
void ParsePairs(std::string_view text, F&& add) {
    // "1,100;50,200" has 12 characters: the items start at 0 and 6, then start becomes 13 and the
    // loop ends. An empty text or a trailing ';' yields one empty item, which has no comma and is
    // skipped.
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view item = text.substr(start, end - start);
        const std::size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            // A third part is cut off: "10,200,7" gives 10 and 200.
            const std::size_t next = item.find(',', comma + 1);
            std::int32_t first = 0, second = 0;
            if (!TableHelper::TryParseInt32(item.substr(0, comma), first))
                first = 0;
            if (!TableHelper::TryParseInt32(
                    item.substr(comma + 1, next == std::string_view::npos ? next : next - comma - 1), second))
                second = 0;
            add(first, second);
        }
        start = end + 1;
    }
}

// A missing row reads as empty text and so adds no entries.
std::string_view RowText(eConstDefine id) {
    const ConstDefineDef* row = ConstDefineDefManagerInstance::instance().GetDataByID(static_cast<int>(id));
    return row ? std::string_view(row->m_value_list) : std::string_view();
}

std::int32_t PlayerLevel() {
    return GameHelpers::level();
}

}  // namespace

ShouWeiWuShengMgr::ShouWeiWuShengMgr() {
    Load(RowText(eConstDefine::GuardExpExchange), RowText(eConstDefine::GuardExpCost));
}

void ShouWeiWuShengMgr::Load(std::string_view rewards, std::string_view costs) {
    m_expList.clear();
    // Index 0 is the free claim, multiplier 1 at cost 0. The assign also discards the entries of
    // an earlier Load.
    m_costList.assign(1, DataMode{0, 0, 1, 0});
    ParsePairs(rewards, [this](std::int32_t level, std::int32_t exp) {
        DataMode entry;
        entry.m_level = level;
        entry.m_exp = exp;
        m_expList.push_back(entry);
    });
    ParsePairs(costs, [this](std::int32_t beiLv, std::int32_t cost) {
        DataMode entry;
        entry.m_beiLv = beiLv;
        entry.m_cost = cost;
        m_costList.push_back(entry);
    });
}

// The last reached entry in table order wins, so levels must ascend. With 1,100 and 50,200, level
// 49 gives 100 and level 50 gives 200; below the first entry the result is 0.
std::int64_t ShouWeiWuShengMgr::GetRewardExpByCurrentLv() const {
    const std::int32_t level = PlayerLevel();
    std::int64_t exp = 0;
    for (const DataMode& entry : m_expList)
        if (entry.m_level <= level)
            exp = entry.m_exp;
    return exp;
}

// With entries at levels 1, 50 and 80, level 60 remembers index 1 and returns the entry for 80;
// level 80 reaches the final index and returns that entry itself.
ShouWeiWuShengMgr::DataMode ShouWeiWuShengMgr::GetNextLevelExp() const {
    const std::int32_t level = PlayerLevel();
    std::size_t remembered = 0;
    for (std::size_t i = 0; i < m_expList.size(); ++i) {
        if (m_expList[i].m_level > level)
            continue;
        if (i + 1 == m_expList.size())
            return m_expList[i];
        remembered = i;
    }
    return remembered + 1 < m_expList.size() ? m_expList[remembered + 1] : DataMode{};
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("ShouWeiWuShengMgr",
                                         [] { EnterGameSteps::Forget<ShouWeiWuShengMgr>(); });
}
