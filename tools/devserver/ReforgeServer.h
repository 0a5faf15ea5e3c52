#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ItemStore.h"

class RecastDefManager;
class XilianDefManager;

namespace DevServer {

// The baptize and recast tables the server reads.
struct ReforgeData {
    ReforgeData();
    ~ReforgeData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<XilianDefManager> baptize;
    std::unique_ptr<RecastDefManager> recast;
};

// Baptize (17015, with its replace 17017) and recast (17027) of the role's worn and carried
// equipment, their prices taken from the item store's bag and money. The replies carry no code: a
// refused baptize is told as a floating line with its reason, a refused replace or recast gets no
// answer.
class ReforgeServer {
public:
    // Money reason of the money-change push.
    static constexpr int kReason = 17015;
    // A refused baptize's floating lines: a piece with no baptize row (or none there), each money
    // short, too many locks.
    static constexpr int kCannotBaptize = 9640101, kShortBindCoins = 304505039, kShortIngots = 70120,
                         kShortBindIngots = 9640102, kTooManyLocks = 9640103;

    ReforgeServer(const ReforgeData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    // Why the last request was refused; empty after one that was answered.
    const std::string& refusal() const { return m_refusal; }

private:
    ProtoNetWorkMessage::item_info* Find(std::int64_t role, std::int64_t uid);
    bool Baptize(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    bool Replace(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    bool Recast(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    bool Refuse(std::string why);
    // The same, its reason (a language id) told to the player as a floating line.
    bool Refuse(std::string why, int text, const ItemStore::Send& send);
    // A value from the run's own sequence, in [low, high].
    int Roll(int low, int high);

    const ReforgeData& m_data;
    ItemStore& m_items;
    std::string m_refusal;
    // Set when the refusal's own line was sent, so the generic one is not sent beside it.
    bool m_told = false;
    std::uint32_t m_seed = 12345;
};

}  // namespace DevServer
