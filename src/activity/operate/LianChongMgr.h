#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// One reward of continuous recharge, from one configuration entry.
struct newItem {
    std::int32_t id = 0;
    // Position in the configuration, from 1; the eighth is the all-seven-days reward.
    std::int32_t day = 0;
    std::int32_t num = 0;
    bool isBind = false;
    // -1 claimable, 0 not earned, 1 claimed.
    std::int32_t state = 0;
};

// Continuous recharge: the days reached with their claims, the reward list, the eighth reward.
class LianChongMgr : public SingleInstance::SingleInstance<LianChongMgr> {
public:
    std::map<std::int32_t, ProtoNetWorkMessage::continue_pay> _dataDic;
    std::vector<newItem> _dataList;
    // The eighth reward: -1 claimable, 0 not earned, 1 claimed.
    std::int32_t allsate = 0;
    bool isOpenLianChong = false;
    // The config must be fetched (again) before the states can be known.
    bool needConfig = true;
    ProtoNetWorkMessage::gs2c_continue_pay_info msg;
    bool showDot = false;

    bool CanGainGoods() const { return showDot; }
    void RequireGetServerDataState();
    void RequireGetServerConfig();
    void AddServerData(const ProtoNetWorkMessage::gs2c_continue_pay_info& info);
    void AddServerConfig(const ProtoNetWorkMessage::gs2c_continue_pay_config& config);
    void GetServerRet(std::int32_t day);
    void UpdateAllState();
    // A day's claim.
    static void ReqReward(std::int32_t day);

private:
    static void Notice();
};
