#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/OrderedMap.h"
#include "core/SingleInstance.h"

namespace ProtoNetWorkMessage {
class gs2c_get_league_list;
class gs2c_apply_league;
}  // namespace ProtoNetWorkMessage

class UIFindInfoNode;

// The guild lists the finder offers.
enum class GuildButtonType : std::int32_t { NONE = 0, ALL = 1, Recommend = 2, Find = 3 };

// One guild of the list.
struct GuildFindInfo {
    std::int64_t m_id = 0;
    std::string m_name;
    std::int32_t m_level = 0;
    std::string m_leaderName;
    std::int32_t m_camp = 0;
    // The join limit shown in the row; an application reply replaces it with its state.
    std::int32_t m_limit = 0;
    std::int32_t m_count = 0;
    std::int32_t m_maxcount = 0;
};

// The paged guild list of a player without a guild, its filters and the picked guild. Pages of 10
// accumulate until the list type changes.
class GuildFindInfoManager : public SingleInstance::SingleInstance<GuildFindInfoManager> {
public:
    static constexpr std::int32_t kPageSize = 10;

    GuildFindInfoManager();
    ~GuildFindInfoManager();

    OrderedMap<std::int64_t, GuildFindInfo> m_findInfo;
    GuildButtonType m_findType = GuildButtonType::ALL;
    std::int32_t m_campShow = 1;
    std::string m_findName;
    std::int32_t m_page = 0;
    // The picked guild's id; the list entry itself is the one shown.
    std::optional<std::int64_t> m_selete;
    UIFindInfoNode* m_seleteNode = nullptr;

    std::int32_t GetCount() const { return static_cast<std::int32_t>(m_findInfo.size()); }
    // A full last page means the server may have more.
    bool CanAskNextPage() const { return m_page > 0 && GetCount() / m_page == kPageSize; }
    const GuildFindInfo* Selected() const { return m_selete ? m_findInfo.Find(*m_selete) : nullptr; }
    void SendGuildFindInfo();
    void AddGuildInfo(const ProtoNetWorkMessage::gs2c_get_league_list& msg);
    void FindTypeChange(GuildButtonType type);
    // Applies to the picked guild; one of another camp is refused here.
    void SendJoin();
    void SetGuildJoinState(const ProtoNetWorkMessage::gs2c_apply_league& msg);
};
