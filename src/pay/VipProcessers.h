#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The answer to a VIP gift claim; the new states follow as variant values.
class Processergs2c_get_vip_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_vip_award, Processergs2c_get_vip_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_vip_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_vip_award"; }
};

// The privilege cards held.
class Processergs2c_VIPCard_Data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_card_info, Processergs2c_VIPCard_Data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_card_info);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_VIPCard_Data"; }
};

// The answer to buying or renewing a card.
class Processergs2c_BuyVIPCard
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_buy_card, Processergs2c_BuyVIPCard> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_buy_card);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_BuyVIPCard"; }
};

// The answer to taking a card's daily items.
class Processergs2c_CardTakeReward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_card_reward, Processergs2c_CardTakeReward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_card_reward);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_CardTakeReward"; }
};

}  // namespace NetWorkMessage

// Claims a VIP gift: type 1 the level gift, 2 the daily gift.
void SendGetVipAward(int type, int vipLevel);
