#include "login/ServerDataManager.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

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

void ServerDataManager::Init(const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg) {
    m_servers.clear();
    m_yetRoleServers.clear();
    m_NewServerList.clear();
    // Regions by name (the names point into the message, which outlives this build), so that a
    // long list costs the same per server as a short one.
    std::unordered_map<std::string_view, std::size_t> regionAt;
    // The count the server states is a hint only: never more room than there are servers.
    regionAt.reserve(
        static_cast<std::size_t>(std::clamp(msg.region_cnt(), 1, std::max(msg.game_servers_size(), 1))));
    for (const auto& record : msg.game_servers()) {
        const auto [at, added] = regionAt.try_emplace(record.region_name(), m_servers.size());
        if (added)
            m_servers.emplace_back(record.region_name(), std::vector<ServerDataPtr>{});
        auto data = std::make_shared<ServerData>(record);
        m_servers[at->second].second.push_back(data);
        if (data->isNew())
            m_NewServerList.push_back(data);
        if (record.level() >= 1)
            m_yetRoleServers.push_back(std::make_shared<ServerData>(record));
    }
    // Ids are unique within a list, so highest-first is a strict order; stable keeps any equal
    // ids as the server sent them.
    auto byId = [](const ServerDataPtr& a, const ServerDataPtr& b) { return Comparison(*a, *b) < 0; };
    for (auto& region : m_servers)
        std::stable_sort(region.second.begin(), region.second.end(), byId);
    std::stable_sort(m_yetRoleServers.begin(), m_yetRoleServers.end(), byId);

    if (const auto* last = GetServer(msg, msg.last_game_server()))
        set_choiceServer(std::make_shared<ServerData>(*last));
    if (!m_choiceServer)
        if (const auto* fresh = GetNewServer(msg, msg.last_game_server()))
            set_choiceServer(std::make_shared<ServerData>(*fresh));
    if (!m_choiceServer) {
        if (msg.game_servers_size() > 0)
            m_choiceServer = std::make_shared<ServerData>(msg.game_servers(0));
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
