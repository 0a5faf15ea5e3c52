/*
 * Keeps the daily-recharge table and works out from it the level reached and the rewards to show.
 * SaveDailyData fills the table, initLevels counts it, and InitDailyPay then runs getLevel before
 * choosing a level for SetDailyRewardProp.
 */
#include "pay/DailyPayData.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "activity/hub/ActivityText.h"
#include "platform/Singletons.h"

namespace {
// The whole text must be one number: "12" reads, while "12x", " 12" and an empty text fail, as
// does a value beyond 32 bits.
bool ReadInt(std::string_view text, std::int32_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// The constant exists only so that its initialiser registers the reset; static members would
// otherwise outlive the session they describe.
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] {
    DailyPayData::m_dailyData.clear();
    DailyPayData::props.clear();
    DailyPayData::MyTurn = false;
    DailyPayData::CurrentLevel = DailyPayData::Level = DailyPayData::MaxLevel = 0;
    DailyPayData::CurrentTotal = 0;
});
}  // namespace

void DailyPayData::SaveDailyData(
    const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::daily_recharge_data>& data) {
    m_dailyData.clear();
    // A repeated id overwrites the earlier row, so the map's size counts distinct levels.
    for (const auto& row : data)
        m_dailyData.insert_or_assign(row.id(), row);
}

// The pointer leads into the map and dies when the table is next replaced or cleared.
const ProtoNetWorkMessage::daily_recharge_data* DailyPayData::Row(int id) {
    const auto it = m_dailyData.find(id);
    return it == m_dailyData.end() ? nullptr : &it->second;
}

// Finds the range holding the total. With totals 10, 50 and 100, a total of 60 gives 2, 5 gives 0
// and 100 gives 3. Where no range matches, as with an empty table, Level keeps its value.
void DailyPayData::getLevel(int currentTotal) {
    for (int k = 1; k <= MaxLevel; ++k) {
        const auto* row = Row(k);
        if (!row)
            continue;
        if (k < MaxLevel) {
            const auto* next = Row(k + 1);
            if (next && row->total() <= currentTotal && currentTotal < next->total())
                Level = k;
        } else if (row->total() <= currentTotal) {
            Level = k;
        } else if (const auto* first = Row(1); first && currentTotal < first->total()) {
            Level = 0;
        }
    }
}

void DailyPayData::InitDailyPay() {
    getLevel(CurrentTotal);
    // The last level stays on show once everything is claimed; before that it is the next
    // unclaimed one, so 1 claimed with 3 reached shows level 2.
    if (AllClaimed())
        SetDailyRewardProp(MaxLevel);
    else if (CurrentLevel <= Level)
        SetDailyRewardProp(CurrentLevel + 1);
}

// Reads entries split by ";" into fields split by ",". "7,5,0;8,x,0" yields one prop, id 7 with
// count 5; the third field must be present but is not used. Clearing first leaves an unknown level
// with an empty list.
void DailyPayData::SetDailyRewardProp(int id) {
    props.clear();
    const auto* row = Row(id);
    if (!row || row->rewards().empty())
        return;
    for (std::string_view entry : SplitText(row->rewards(), ";")) {
        const auto parts = SplitText(entry, ",");
        std::int32_t id = 0;
        std::int32_t count = 0;
        // A server entry whose numbers do not read is left out like one of the wrong length.
        if (parts.size() == 3 && ReadInt(parts[0], id) && ReadInt(parts[1], count))
            props.emplace_back(id, count, false);
    }
}
