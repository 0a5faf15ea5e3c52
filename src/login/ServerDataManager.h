#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <utility>
#include "core/SingleInstance.h"
#include "protocol/block_10xxx.pb.h"

// A game server of the login server's list; fixed once made.
class ServerData {
public:
    ServerData() = default;
    explicit ServerData(const ProtoNetWorkMessage::gameserverinfo& info);
    // The same as made from `info`, written over this one (its texts keep their room).
    ServerData& Assign(const ProtoNetWorkMessage::gameserverinfo& info);

    std::int32_t id() const { return m_id; }
    const std::string& name() const { return m_name; }
    std::int32_t state() const { return m_state; }
    const std::string& description() const { return m_description; }
    bool isExist() const { return m_isExist; }
    std::int32_t career() const { return m_career; }
    std::int32_t sex() const { return m_sex; }
    std::int32_t level() const { return m_level; }
    std::int32_t zsLevel() const { return m_zsLevel; }
    const std::string& playerName() const { return m_playerName; }
    bool isNew() const { return m_isNew; }
    const std::string& areaName() const { return m_areaName; }

    std::int32_t m_id = 0;
    std::string m_name;
    std::int32_t m_state = 0;
    std::string m_description;
    bool m_isExist = false;
    std::int32_t m_career = 0;
    std::int32_t m_sex = 0;
    std::int32_t m_level = 0;
    std::int32_t m_zsLevel = 0;
    std::string m_playerName;
    bool m_isNew = false;
    std::string m_areaName;
};

using ServerDataPtr = std::shared_ptr<ServerData>;
using ServerRegion = std::pair<std::string, std::vector<ServerDataPtr>>;

// The game-server list of the last list reply and the chosen server, for the whole run.
class ServerDataManager : public SingleInstance::SingleInstance<ServerDataManager> {
public:
    void Init(const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg);
    static const ProtoNetWorkMessage::gameserverinfo* GetServer(
        const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg, std::int32_t serverId);
    static const ProtoNetWorkMessage::gameserverinfo* GetNewServer(
        const ProtoNetWorkMessage::ls2c_gameserverlist_ret& msg, std::int32_t serverId);
    void ChoiceServerSuccess(std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> msg) {
        ipPort = std::move(msg);
    }
    // Highest id first.
    static int Comparison(const ServerData& first, const ServerData& second) {
        return second.m_id < first.m_id ? -1 : (second.m_id > first.m_id ? 1 : 0);
    }
    std::string getServerNameById(std::int32_t id) const;

    const std::vector<ServerRegion>& servers() const { return m_servers; }
    const std::vector<ServerDataPtr>& yetRoleServers() const { return m_yetRoleServers; }
    const std::vector<ServerDataPtr>& NewServerList() const { return m_NewServerList; }
    const ServerDataPtr& choiceServer() const { return m_choiceServer; }
    // Stores the choice and tells OnChangeServer.
    void set_choiceServer(ServerDataPtr server);
    const ServerDataPtr& LastServer() const { return m_LastServer; }
    void set_LastServer(ServerDataPtr server) { m_LastServer = std::move(server); }

    // The last successful choice reply (address, port, sign); none before one.
    std::shared_ptr<ProtoNetWorkMessage::ls2c_sel_gameserver_ret> ipPort;
    // Told of every change of the chosen server made through set_choiceServer.
    std::function<void(const ServerData&)> OnChangeServer;

private:
    // Regions in the order they first appear in the list.
    std::vector<ServerRegion> m_servers;
    std::vector<ServerDataPtr> m_yetRoleServers;
    std::vector<ServerDataPtr> m_NewServerList;
    ServerDataPtr m_choiceServer;
    ServerDataPtr m_LastServer;
    // The blocks the lists' servers share (the role list's copies apart).
    std::shared_ptr<std::vector<ServerData>> m_block;
    std::shared_ptr<std::vector<ServerData>> m_roleBlock;
    // The regions by name for the build: each slot 0 or a region's index plus one.
    std::vector<std::uint32_t> m_regionSlots;
};
