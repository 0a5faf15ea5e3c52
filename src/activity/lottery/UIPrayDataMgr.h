#pragma once

#include <map>

#include "app/net/MapServer.h"
#include "core/SingleInstance.h"
#include "protocol/block_320xx.pb.h"

enum class PrayType : int { PrayFun = 0, CoinPray = 1, GoldPray = 2 };

// Pray. Only the first request is here so far.
class UIPrayDataMgr : public SingleInstance::SingleInstance<UIPrayDataMgr> {
public:
    // The pray records by kind (times: prayers used today).
    std::map<PrayType, ProtoNetWorkMessage::pray_data_info> DicPrayData;

    // The server answers every kind at once, so the kind is not sent.
    void ReqPrayData(PrayType type) {
        (void)type;
        const ProtoNetWorkMessage::c2gs_pray_data request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_pray_data);
    }
};
