#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/SingleInstance.h"

enum class NewTipsType : std::int32_t {
    Tips_Mall = 0,
    Tips_Team = 1,
    Tips_Friend = 2,
    Tips_PrivateChat = 3,
    Tips_Union = 4,
    Tips_AccrossCloudArrow = 5,
    Tips_UnionAccept = 6,
};

// A guild invitation waiting in its notice.
struct LeagueInvite {
    std::string invitor;
    std::string leaugename;
    std::int64_t leagueid = 0;
};

// Who a count belongs to: a player id, a sender name, 0 for a notice without senders, or an
// invitation (compared by identity).
using NewTipsKey = std::variant<std::int32_t, std::int64_t, std::string, std::shared_ptr<const LeagueInvite>>;

// One notice: its kind and, per sender, how many events wait; senders in arrival order.
class NewTipsData {
public:
    NewTipsData(NewTipsType tipeType, int tipNum, NewTipsKey id) : tipsType(tipeType) {
        tipsCount.emplace_back(std::move(id), tipNum);
    }

    NewTipsType TipsType() const { return tipsType; }
    const std::vector<std::pair<NewTipsKey, std::int32_t>>& TipsCount() const { return tipsCount; }
    std::int32_t* Find(const NewTipsKey& key);
    // The sum of the counts, in 64 bits.
    std::int64_t Total() const;

    NewTipsType tipsType;
    std::vector<std::pair<NewTipsKey, std::int32_t>> tipsCount;
};

// The social notices waiting for the main view's notice icon, at most one per kind.
class NewTipsManager : public SingleInstance::SingleInstance<NewTipsManager> {
public:
    // Null is ignored. A new kind keeps the data itself; an existing one takes each sender's
    // count, replacing the count it had. Summon-arrow calls add up, so that each pending call
    // keeps the notice.
    void AddTipsData(std::shared_ptr<NewTipsData> data);
    // A summon-arrow call or a guild invitation is one sender of its notice: only that one goes
    // (the oldest invitation, the one the icon offered); the notice goes with its last sender.
    // Every other kind goes whole.
    void RemoveTipsData(NewTipsType type);
    void ClearData() { newTipsDic.clear(); }

    // The notices in arrival order.
    const std::vector<std::shared_ptr<NewTipsData>>& NewTipsDic() const { return newTipsDic; }
    std::shared_ptr<NewTipsData> Get(NewTipsType type) const;
    // The oldest notice, or null.
    std::shared_ptr<NewTipsData> First() const;

    std::vector<std::shared_ptr<NewTipsData>> newTipsDic;
};
