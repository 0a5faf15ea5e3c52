#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ItemStore.h"

class ArtifactDefManager;
class ConstDefineDefManager;
class EquipmentDefManager;
class WarSoulDefManager;

namespace DevServer {

// The war-soul, artifact, constant and equipment tables the server reads.
struct SoulData {
    SoulData();
    ~SoulData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<WarSoulDefManager> souls;
    std::unique_ptr<ArtifactDefManager> artifacts;
    std::unique_ptr<ConstDefineDefManager> consts;
    std::unique_ptr<EquipmentDefManager> equipment;
    // Artifacts (id, count) a new role holds in its artifact bag.
    std::vector<std::pair<int, int>> startArtifacts;
};

// War souls (32196 to 32207, the bag push 32208) and artifacts (32151 to 32162, the pushes 32163
// and 32164). Hunts spend the hunt item of constant row 82 from the item store's bag and find the
// feedable souls in turn; feeding turns each soul into its next one (the souls named by
// `failNext` fail instead; a role gets some hunt items with its first war-soul state); smelting takes bag
// equipment for its fragments; refining spends fragments and bound coin (constant row 93) and draws the
// level-1 artifacts in turn.
class SoulServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kHuntItemRow = 82, kRefineCostRow = 93;
    static constexpr int kFailed = 1, kNoRow = 2, kShort = 3, kBagFull = 4;
    static constexpr int kReasonRefine = 93;
    // Hunt items a role is given with its first war-soul state, so that hunting can be played.
    static constexpr int kStartHuntItems = 10;

    SoulServer(const SoulData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    struct Role {
        std::map<int, int> souls;    // soul id -> count
        std::vector<int> wornSouls;  // at most one per type
        int pieces = 0;
        std::map<int, int> artifacts;  // artifact id -> count
        std::vector<int> wornArtifacts;
        std::size_t nextHunt = 0, nextRefine = 0;
        bool started = false;
    };
    Role& Of(std::int64_t role) {
        const auto [it, added] = m_roles.try_emplace(role);
        if (added)
            for (const auto& [id, count] : m_data.startArtifacts)
                it->second.artifacts[id] += count;
        return it->second;
    }
    // The next feed fails for souls at these positions (counted from 1).
    std::vector<int> failNext;

private:
    void SoulBagPush(const Role& r, const std::vector<int>& ids, const ItemStore::Send& send) const;
    void ArtifactBagPush(const Role& r, const std::vector<int>& ids, const ItemStore::Send& send) const;
    void PiecePush(const Role& r, const ItemStore::Send& send) const;
    int RefineCost(int part) const;

    const SoulData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
