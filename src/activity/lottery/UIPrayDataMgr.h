#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "net/MapServer.h"
#include "protocol/block_320xx.pb.h"

enum class PrayType : int { PrayFun = 0, CoinPray = 1, GoldPray = 2, ExpPray = 3 };

// Pray: the last record the server sent for each pray kind. The server keeps every rule and count.
class UIPrayDataMgr : public SingleInstance::SingleInstance<UIPrayDataMgr> {
public:
    // The pray records by kind (times: the ordinal of the next pray).
    std::map<PrayType, ProtoNetWorkMessage::pray_data_info> DicPrayData;
    std::map<PrayType, std::int32_t> DicPrayMax;

    // The server answers every kind at once, so the kind is not sent.
    void ReqPrayData(PrayType type) {
        (void)type;
        const ProtoNetWorkMessage::c2gs_pray_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pray_data);
    }
    // Every kind: PrayShow once, then the red dot.
    void InitData(const ProtoNetWorkMessage::gs2c_pray_data& message);
    // A pray's answer: PrayShowRef per record, then the red dot.
    void InitData(const std::vector<ProtoNetWorkMessage::pray_data_info>& records);
    void SetData(const ProtoNetWorkMessage::pray_data_info& record) {
        DicPrayData[static_cast<PrayType>(record.type())] = record;
    }

    // Sends the pray of `type`; a paid one (`price` ingots) is reported to analytics once the
    // server has taken it.
    void ReqPray(PrayType type, std::int32_t price, std::string name);
    // A pray's answer: on success the pending spend goes to analytics, as ingots.
    void OnPrayRewards(const ProtoNetWorkMessage::gs2c_pray_rewards& message);

    struct PendingSpend {
        std::string name;
        std::int32_t price = 0;
    };
    std::optional<PendingSpend> m_pendingSpend;
};
