/*
 * Holds the waiting notices in one vector, in order of arrival, so the front is the oldest. An
 * arriving notice is merged into the entry of its kind or appended, and removal drops one sender
 * or the whole entry, depending on the kind. The emptying of the store is registered with the
 * first requests of EnterGameSteps.
 */
#include "ui/hud/NewTipsManager.h"
#include "login/EnterGameSteps.h"

#include <algorithm>

// The pointer leads into tipsCount and holds only until that vector changes. Keys match by held
// type as well as value: a 32-bit 0 does not find a 64-bit 0.
std::int32_t* NewTipsData::Find(const NewTipsKey& key) {
    for (auto& [sender, count] : tipsCount)
        if (sender == key)
            return &count;
    return nullptr;
}

std::int64_t NewTipsData::Total() const {
    std::int64_t sum = 0;
    for (const auto& entry : tipsCount)
        sum += entry.second;
    return sum;
}

void NewTipsManager::AddTipsData(std::shared_ptr<NewTipsData> data) {
    if (!data)
        return;
    const std::shared_ptr<NewTipsData> found = Get(data->tipsType);
    if (!found) {
        newTipsDic.push_back(std::move(data));
        return;
    }
    NewTipsData& notice = *found;
    // With 2 waiting and 1 arriving, arrow calls come to 3, while any other kind shows 1.
    const bool adds = data->tipsType == NewTipsType::Tips_AccrossCloudArrow;
    for (auto& [sender, count] : data->tipsCount) {
        if (std::int32_t* existing = notice.Find(sender))
            *existing = adds ? *existing + count : count;
        else
            notice.tipsCount.emplace_back(sender, count);
    }
}

void NewTipsManager::RemoveTipsData(NewTipsType type) {
    auto found = std::find_if(newTipsDic.begin(), newTipsDic.end(),
                              [type](const auto& notice) { return notice->tipsType == type; });
    if (found == newTipsDic.end())
        return;
    NewTipsData& notice = **found;
    if (type == NewTipsType::Tips_AccrossCloudArrow) {
        // The key must be built as 32-bit to match. A count of 2 drops to 1 and the notice stays;
        // a count of 1 reaches 0 and falls through to the erase below.
        std::int32_t* count = notice.Find(NewTipsKey(std::int32_t{0}));
        if (count && --*count > 0)
            return;
    } else if (type == NewTipsType::Tips_UnionAccept && notice.tipsCount.size() > 1) {
        notice.tipsCount.erase(notice.tipsCount.begin());
        return;
    }
    newTipsDic.erase(found);
}

std::shared_ptr<NewTipsData> NewTipsManager::Get(NewTipsType type) const {
    for (const auto& notice : newTipsDic)
        if (notice->tipsType == type)
            return notice;
    return nullptr;
}

std::shared_ptr<NewTipsData> NewTipsManager::First() const {
    return newTipsDic.empty() ? nullptr : newTipsDic.front();
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("NewTipsManager.ClearData",
                                             [] { NewTipsManager::instance().ClearData(); });
}
