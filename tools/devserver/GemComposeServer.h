#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ItemStore.h"

class EcomposeDefManager;
class Equip_composeDefManager;
class EquipCollectionDefManager;
class EquipmentDefManager;
class StoneDefManager;

namespace DevServer {

// The tables the gem, compose and suit answers read.
struct GemComposeData {
    GemComposeData();
    ~GemComposeData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<EquipmentDefManager> equipment;
    std::unique_ptr<StoneDefManager> stones;
    std::unique_ptr<EcomposeDefManager> tabs;
    std::unique_ptr<Equip_composeDefManager> entries;
    std::unique_ptr<EquipCollectionDefManager> suits;
};

// Gems (compound 17019, inlay and take-off 17021, punching 17023), equipment compose (the entries
// 32113, a compose 32111) and the suit handbook (32080, activation 32082), on the role's worn and
// carried items, with every cost checked against and taken from the item store's bag and money.
class GemComposeServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    // A gem compound's answer: not 0 on success.
    static constexpr int kComposed = 1;
    // A compose's answers.
    static constexpr int kComposeDone = 1, kComposeShort = 0, kComposeNoEntry = 3;
    // The money-change reason the answers report.
    static constexpr int kReason = 20;

    GemComposeServer(const GemComposeData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

private:
    ProtoNetWorkMessage::item_info* Find(std::int64_t role, std::int64_t uid);
    // Bound coin alone or coin alone must cover the cost; the purses are never added.
    bool ChargeCoin(std::int64_t role, std::int64_t cost, const ItemStore::Send& send);
    int Compound(std::int64_t role, int gem, int type, const ItemStore::Send& send);
    void Inlay(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    void Punch(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    void Suits(std::int64_t role, const ItemStore::Send& send);
    void Activate(std::int64_t role, const std::string& body, const ItemStore::Send& send);
    void Entries(const ItemStore::Send& send);
    int Compose(std::int64_t role, const std::string& body, const ItemStore::Send& send);

    const GemComposeData& m_data;
    ItemStore& m_items;
    // Activated suits by role.
    std::map<std::int64_t, std::set<int>> m_activated;
};

}  // namespace DevServer
