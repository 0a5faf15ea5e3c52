#pragma once

#include <cstdint>
#include <vector>

#include "config/tables/PaymentShops.h"
#include "core/SingleInstance.h"
#include "items/model/PropData.h"
#include "protocol/block_321xx.pb.h"

enum class VIPCardType : int { ChaoZhiTuanGou = 0, YinZunKa = 1, JinZunKa = 2, ZhiZunKa = 3 };

// One privilege card.
struct VIPCardMode {
    const Privilege_cardDef* m_def = nullptr;
    // End of the card in server seconds; below 1 when it has none.
    std::int32_t m_endTime = 0;
    bool m_isBuy = false;
    // Its row's price in gold.
    std::int64_t m_price = 0;
    // Today's items taken.
    bool m_isTakeReward = false;
    std::int32_t m_id = 0;
    // The id sent in requests.
    VIPCardType m_cardType = VIPCardType::ChaoZhiTuanGou;
    std::vector<PropData> m_itemList;

    std::int32_t Id() const { return m_def ? m_def->m_id : m_id; }
};

// The privilege cards of the role in play; dropped at each entry into the world.
class VIPCardManager : public SingleInstance::SingleInstance<VIPCardManager> {
public:
    // One card per table row, cheapest first.
    VIPCardManager();

    std::vector<VIPCardMode> VipCardList;
    // Some held card has its items not taken today.
    bool CanTakeReward() const;
    // The first card of that id, or null.
    VIPCardMode* GetVIPCardById(std::int32_t id);

    void RequestData();
    void RequestBuyCard(int cardType);
    void RequestTakeReward(int cardType);
    void ReceiveCardData(const ProtoNetWorkMessage::gs2c_card_info& msg);
    void ReceiveBuyCard(const ProtoNetWorkMessage::gs2c_buy_card& msg);
    void ReceiveTakeReward(const ProtoNetWorkMessage::gs2c_card_reward& msg);

    // The daily items of a card row: triples of id, count, second count, any number between by ";" or ",".
    static std::vector<PropData> ParseItems(std::string_view items);
    // Tells the card page, the head panel and the dots that a card changed.
    static void NotifyChange();
};
