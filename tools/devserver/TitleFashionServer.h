#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "protocol/records.pb.h"

class NewFashionDefManager;
class TitleDefManager;
namespace ProtoNetWorkMessage {
class gs2c_player_property;
}

namespace DevServer {

class World;

// The tables the title and fashion answers read.
struct TitleFashionData {
    TitleFashionData();
    ~TitleFashionData();
    bool Load(const std::string& resources, std::string* error);

    std::unique_ptr<TitleDefManager> titles;
    std::unique_ptr<NewFashionDefManager> fashions;
};

// Each role's titles and fashions for the run. A title of the level kind is the role's once it
// reaches the row's level (the level is its progress until then); of the others a new role has
// the first in progress. Every piece of the first fashion suit is held for good, nothing worn. A worn title
// is told to everyone who sees the role as its unit state 21; fashion changes go out as the whole list again.
// Not thread-safe; the game server holds its lock.
class TitleFashionServer {
public:
    // The role's record in the store and back (RoleRecords): nothing while it holds none for
    // the role; false for a record it cannot read.
    std::optional<std::string> SaveRecord(std::int64_t role);
    bool LoadRecord(std::int64_t role, const std::string& record);
    using Send = std::function<void(int id, const google::protobuf::Message& message)>;
    static constexpr int kTitleState = 21;
    // Answer code of a put-on or take-off of a fashion the role does not hold.
    static constexpr int kNotOwned = 1;

    TitleFashionServer(const TitleFashionData& data, World& world) : m_data(data), m_world(world) {}

    // The worn title and the owned fashions, at entry (the level titles the entry's level has reached
    // are held, without a word).
    void FillProperty(std::int64_t role, ProtoNetWorkMessage::gs2c_player_property& property);
    // The role's level rose: each level title it now reaches is its own, and gs2c_get_title tells it.
    void Levelled(std::int64_t role, int level, const Send& send);
    // TitleDef's finish type of a title gained by level (its finish value is the level).
    static constexpr int kLevelTitle = 1;
    // A title held until `until` (server seconds), longer when already held so: the new title
    // told (gs2c_get_title).
    void GrantTimed(std::int64_t role, std::int32_t titleId, std::int32_t until, const Send& send);
    // Each of the role's titles whose time has run out at `now` (server seconds) is no longer its
    // own: taken off if worn, the titles held told again (32005), then that it lapsed (32070).
    void Lapse(std::int64_t role, std::int64_t now, const Send& send);
    // 32004, 32006, 32340 and 32342.
    bool Handle(std::int64_t role, int id, const std::string& body, const Send& send);

    struct Title {
        std::int32_t id = 0;
        std::int32_t value = 0;
        std::int32_t state = 0;
        std::int32_t expire = 0;
        bool Wearable() const { return value == -1 || state == 1; }
    };
    struct Role {
        std::vector<Title> titles;
        std::int32_t worn = 0;
        std::vector<ProtoNetWorkMessage::fashion_info> fashions;
    };
    Role& Of(std::int64_t role);

private:
    void SendFashions(Role& r, const Send& send) const;
    void SendTitles(const Role& r, const Send& send) const;
    // The worn title told to the wearer and to those who see it.
    void TellWorn(std::int64_t role, std::int32_t worn, const Send& send);

    const TitleFashionData& m_data;
    World& m_world;
    std::map<std::int64_t, Role> m_roles;
};

}  // namespace DevServer
