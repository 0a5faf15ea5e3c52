#include "login/ServerDataManager.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/DebugHelper.h"
#include "net/NetworkHooks.h"

ServerData::ServerData(const ProtoNetWorkMessage::gameserverinfo& info)
    : m_id(info.id()),
      m_name(info.name()),
      m_state(info.status()),
      m_description(info.desc()),
      m_isExist(info.is_exist() > 0),
      m_career(info.career()),
      m_sex(info.sex()),
      m_level(info.level()),
      m_zsLevel(info.zs_level()),
      m_playerName(info.player_name()),
      m_isNew(info.is_new() > 0),
      m_areaName(info.region_name()) {}

ServerData& ServerData::Assign(const ProtoNetWorkMessage::gameserverinfo& info) {
    m_id = info.id();
    m_name.assign(info.name());
    m_state = info.status();
    m_description.assign(info.desc());
    m_isExist = info.is_exist() > 0;
    m_career = info.career();
    m_sex = info.sex();
    m_level = info.level();
    m_zsLevel = info.zs_level();
    m_playerName.assign(info.player_name());
    m_isNew = info.is_new() > 0;
    m_areaName.assign(info.region_name());
    return *this;
}

const ProtoNetWorkMessage::gameserverinfo* ServerDataManager::GetServer(
    const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg, std::int32_t serverId) {
    for (const auto& s : msg.game_servers())
        if (s.id() == serverId)
            return &s;
    return nullptr;
}

const ProtoNetWorkMessage::gameserverinfo* ServerDataManager::GetNewServer(
    const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg, std::int32_t) {
    for (const auto& s : msg.game_servers())
        if (s.is_new() > 0)
            return &s;
    return nullptr;
}

void ServerDataManager::set_choiceServer(ServerDataPtr server) {
    m_choiceServer = std::move(server);
    if (OnChangeServer && m_choiceServer)
        OnChangeServer(*m_choiceServer);
}

namespace {

// Highest id first, servers of equal ids as the list gave them. The ids are read once into an array
// of their own and sorted there: a sort that compared through the pointers reached for each
// server's record again at every step, and cost more per server the longer the list. A list that
// comes in order (either way round) is not sorted at all.
template <class IdOf>
void SortHighestFirst(std::vector<ServerDataPtr>& servers, const IdOf& idOf) {
    const std::size_t n = servers.size();
    if (n < 2)
        return;
    bool descending = true, ascending = true;
    for (std::size_t i = 1; i < n && (descending || ascending); ++i) {
        const std::int32_t before = idOf(servers[i - 1]), id = idOf(servers[i]);
        descending = descending && before >= id;
        ascending = ascending && before < id;
    }
    if (descending)
        return;
    if (ascending) {
        std::reverse(servers.begin(), servers.end());
        return;
    }
    struct Key {
        std::int32_t id;
        std::uint32_t at;
    };
    std::vector<Key> keys(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = {idOf(servers[i]), static_cast<std::uint32_t>(i)};
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.id != b.id ? a.id > b.id : a.at < b.at; });
    std::vector<ServerDataPtr> sorted;
    sorted.reserve(n);
    for (const Key& key : keys)
        sorted.push_back(std::move(servers[key.at]));
    servers.swap(sorted);
}

// The block of the list before, written over again where nothing outside holds a server of it any
// more (a window or the choice keeps its own block alive): made anew at every build, a list of some
// hundreds of servers had the allocator give its pages back and take them again, faulting each in,
// which cost more per server than the build itself.
std::vector<ServerData>& Refill(std::shared_ptr<std::vector<ServerData>>& block) {
    if (!block || block.use_count() != 1)
        block = std::make_shared<std::vector<ServerData>>();
    return *block;
}

// The next server of a block being written over: one kept from the list before (its texts keep
// their room), or a new one.
ServerData& Put(std::vector<ServerData>& block, std::size_t& at,
                const ProtoNetWorkMessage::gameserverinfo& record) {
    ServerData& server = at < block.size() ? block[at].Assign(record) : block.emplace_back(record);
    ++at;
    return server;
}

}  // namespace

void ServerDataManager::Init(const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg) {
    // The regions' lists are emptied, not dropped: each keeps its room and its name's for the next
    // build, which in a long list had cost an allocation and a free per region.
    for (auto& region : m_servers)
        region.second.clear();
    const std::size_t regionsBefore = m_servers.size();
    std::size_t regionsMade = 0;
    m_yetRoleServers.clear();
    m_NewServerList.clear();
    // The count the server states is a hint only: never more room than there are servers.
    const auto regions =
        static_cast<std::size_t>(std::clamp(msg.region_cnt(), 1, std::max(msg.game_servers_size(), 1)));
    // Regions by name in an open table of their indices (kept between builds), so that a long list
    // costs the same per server as a short one: no node to make, free or chase per region.
    std::size_t slots = 16;
    while (slots < 2 * regions)
        slots *= 2;
    m_regionSlots.assign(slots, 0);
    std::size_t mask = slots - 1;
    m_servers.reserve(regions);
    // Each server's region first, so that every region's list is made once at its size.
    const auto count = static_cast<std::size_t>(msg.game_servers_size());
    std::vector<std::uint32_t> regionOf(count);
    // Whether each is new, so that the second pass reads no server.
    std::vector<std::uint8_t> isNew(count);
    // And its id, for the sorts (and the role list's ids apart).
    std::vector<std::int32_t> ids(count);
    std::vector<std::int32_t> roleIds;
    std::vector<std::uint32_t> inRegion;
    inRegion.reserve(regions);
    // The servers of one list in one block, each pointer sharing it: a server is one allocation less
    // to make and to free, which in a long list had cost more per server than in a short one. It is
    // filled in the same pass that finds the regions: the message is read once.
    std::vector<ServerData>& servers = Refill(m_block);
    servers.reserve(count);
    // The list of servers with a role holds copies of its own, in a block of their own.
    std::vector<ServerData>& roles = Refill(m_roleBlock);
    std::size_t filled = 0, rolesFilled = 0;
    // The chosen server is found in the same pass: the last one played, else the first new one.
    const std::int32_t lastId = msg.last_game_server();
    std::size_t lastAt = count, newAt = count;
    // A list gives a region's servers one after the other: the region of the server before is
    // tried first, without a look-up.
    std::string_view lastName;
    std::size_t lastRegion = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& record = msg.game_servers(static_cast<int>(i));
        const ServerData& server = Put(servers, filled, record);
        isNew[i] = server.isNew();
        if (record.level() >= 1) {
            Put(roles, rolesFilled, record);
            roleIds.push_back(server.id());
        }
        ids[i] = server.id();
        if (lastAt == count && ids[i] == lastId)
            lastAt = i;
        if (newAt == count && isNew[i])
            newAt = i;
        const std::string& name = record.region_name();
        if (i == 0 || name.size() != lastName.size() || name != lastName) {
            std::size_t slot = std::hash<std::string_view>{}(name)&mask;
            while (m_regionSlots[slot] != 0 && m_servers[m_regionSlots[slot] - 1].first != name)
                slot = (slot + 1) & mask;
            if (m_regionSlots[slot] == 0) {
                if (regionsMade < regionsBefore)
                    m_servers[regionsMade].first.assign(name);
                else
                    m_servers.emplace_back(name, std::vector<ServerDataPtr>{});
                m_regionSlots[slot] = static_cast<std::uint32_t>(++regionsMade);
                inRegion.push_back(0);
                // A table filled past half is made twice as large (a list that states too few
                // regions).
                if (2 * regionsMade > slots) {
                    slots *= 2;
                    std::vector<std::uint32_t>(slots, 0).swap(m_regionSlots);
                    mask = slots - 1;
                    for (std::size_t r = 0; r < regionsMade; ++r) {
                        std::size_t at = std::hash<std::string_view>{}(m_servers[r].first) & mask;
                        while (m_regionSlots[at] != 0)
                            at = (at + 1) & mask;
                        m_regionSlots[at] = static_cast<std::uint32_t>(r + 1);
                    }
                }
                lastRegion = regionsMade - 1;
            } else {
                lastRegion = m_regionSlots[slot] - 1;
            }
            lastName = m_servers[lastRegion].first;
        }
        regionOf[i] = static_cast<std::uint32_t>(lastRegion);
        ++inRegion[lastRegion];
    }
    m_servers.resize(regionsMade);
    // What is left of a longer list before goes.
    servers.resize(filled);
    roles.resize(rolesFilled);
    const auto& block = m_block;
    for (std::size_t r = 0; r < m_servers.size(); ++r)
        m_servers[r].second.reserve(inRegion[r]);
    for (std::size_t i = 0; i < count; ++i) {
        ServerDataPtr data(block, block->data() + i);
        if (isNew[i])
            m_NewServerList.push_back(data);
        m_servers[regionOf[i]].second.push_back(std::move(data));
    }
    const auto idOf = [&ids, first = block->data()](const ServerDataPtr& server) {
        return ids[static_cast<std::size_t>(server.get() - first)];
    };
    for (auto& region : m_servers)
        SortHighestFirst(region.second, idOf);
    m_yetRoleServers.reserve(roles.size());
    for (std::size_t i = 0; i < roles.size(); ++i)
        m_yetRoleServers.emplace_back(m_roleBlock, roles.data() + i);
    SortHighestFirst(m_yetRoleServers, [&roleIds, first = m_roleBlock->data()](const ServerDataPtr& server) {
        return roleIds[static_cast<std::size_t>(server.get() - first)];
    });

    if (lastAt < count)
        set_choiceServer(std::make_shared<ServerData>(servers[lastAt]));
    if (!m_choiceServer && newAt < count)
        set_choiceServer(std::make_shared<ServerData>(servers[newAt]));
    if (!m_choiceServer) {
        if (count > 0)
            m_choiceServer = std::make_shared<ServerData>(servers[0]);
        else
            DebugHelper::LogError(DebugTypeEnum::NetWorkLog, "服务器列表为空，没有可选的服务器");
    }
    m_LastServer = m_choiceServer;
}

std::string ServerDataManager::getServerNameById(std::int32_t id) const {
    for (const auto& region : m_servers)
        for (const auto& s : region.second)
            if (s->id() == id)
                return s->name();
    return {};
}

ORRIN_REGISTER {
    NetworkHooks::ChosenGameServer().Set([] { return ServerDataManager::instance().ipPort; });
}
