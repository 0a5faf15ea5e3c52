#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ItemStore.h"

class FourPowerDefManager;

namespace DevServer {

// The four-images table the server reads.
struct FourImagesData {
    FourImagesData();
    ~FourImagesData();
    // Optional: without the table every request is refused.
    bool Load(const std::string& resources, std::string* error);
    std::unique_ptr<FourPowerDefManager> rows;
};

// The four images (17086 to 17095): ten parts of four positions kept per role. Items move between
// the bag and the positions with the bag's pushes; a change and a decompose take and give items
// the same way. A role seen for the first time gets one item of each image type's first level.
class FourImagesServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    static constexpr int kParts = 10, kPositions = 4;
    // Refusal codes; a take-off's 1 and a change's 2 are a full bag, as the client reads them.
    static constexpr int kFull = 1, kBadPlace = 2, kSameType = 3, kNotInBag = 4;
    static constexpr int kChangeShort = 1, kChangeFull = 2, kChangeFailed = 3, kChangeNoRow = 4;
    static constexpr int kDecomposeRefused = 1;

    FourImagesServer(const FourImagesData& data, ItemStore& items) : m_data(data), m_items(items) {}
    bool Handle(std::int64_t role, int id, const std::string& body, const ItemStore::Send& send);

    struct Role {
        // [part - 1][position - 1] -> item id, 0 when empty.
        std::array<std::array<int, kPositions>, kParts> parts{};
        bool granted = false;
    };
    Role& Of(std::int64_t role) { return m_roles[role]; }
    // "part:position=id,..." of the filled positions, in order.
    std::string Describe(std::int64_t role);
    // Decides the next change; by default every change at or above 50 % succeeds.
    void SetChangeRoll(int hundredthsOfPercent) { m_roll = hundredthsOfPercent; }

private:
    int Equip(std::int64_t role, int part, int position, int itemId, const ItemStore::Send& send);
    int TakeOff(std::int64_t role, int part, int position, const ItemStore::Send& send);
    int Change(std::int64_t role, int itemId, const ItemStore::Send& send);
    int Decompose(std::int64_t role, const std::vector<std::pair<int, int>>& entries,
                  const ItemStore::Send& send);
    void Grant(std::int64_t role, const ItemStore::Send& send);

    const FourImagesData& m_data;
    ItemStore& m_items;
    std::map<std::int64_t, Role> m_roles;
    int m_roll = 5000;
};

}  // namespace DevServer
