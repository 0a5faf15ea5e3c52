#pragma once

#include <cstdint>
#include <vector>

#include "app/net/MapServer.h"
#include "config/tables/PaymentShops.h"
#include "core/SingleInstance.h"
#include "protocol/block_321xx.pb.h"

// One privilege card.
struct VIPCardMode {
    const Privilege_cardDef* m_def = nullptr;
    // End of the card in server seconds; below 1 when it has none.
    std::int32_t m_endTime = 0;
    bool m_isBuy = false;
    // Its row's price in gold.
    std::int64_t m_price = 0;
};

// The privilege cards of the role in play; dropped at each role change. Only the first request
// is here so far.
class VIPCardManager : public SingleInstance::SingleInstance<VIPCardManager> {
public:
    std::vector<VIPCardMode> VipCardList;
    // Some bought card has its reward not taken.
    bool CanTakeReward = false;
    // The card whose row id is `id`, or null.
    const VIPCardMode* GetVIPCardById(std::int32_t id) const {
        for (const VIPCardMode& card : VipCardList)
            if (card.m_def && card.m_def->m_id == id)
                return &card;
        return nullptr;
    }
    void RequestData() {
        const ProtoNetWorkMessage::c2gs_card_info request;
        MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_card_info);
    }
};
