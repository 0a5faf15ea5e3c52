/*
 * Builds one card per config table row, then fills in what the role holds from server replies. The
 * request methods only send a message and change no card. The receive methods handle the replies,
 * write into VipCardList where needed and then raise UI events, so listeners read the new state. A
 * reply finds its card by id, not by position, because the list is sorted by price.
 */
#include "pay/VIPCardManager.h"

#include <algorithm>
#include <charconv>

#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"

VIPCardManager::VIPCardManager() {
    for (const auto& [id, row] : Privilege_cardDefManagerInstance::instance().data()) {
        VIPCardMode card;
        card.m_id = id;
        // The card points at the table's row instead of copying it, so the table must outlive the
        // cards.
        card.m_def = &row;
        card.m_cardType = static_cast<VIPCardType>(id);
        card.m_price = row.m_price;
        card.m_itemList = ParseItems(row.m_items);
        VipCardList.push_back(std::move(card));
    }
    // Stable, so cards of equal price keep the table's order.
    std::stable_sort(VipCardList.begin(), VipCardList.end(),
                     [](const VIPCardMode& a, const VIPCardMode& b) { return a.m_price < b.m_price; });
}

// Flattens the text into numbers, then groups them by three: "7,2,0;8,1,0" gives six values and
// two items. Empty parts are skipped, and one or two values left at the end are dropped, as the 4
// in "1,2,3;4".
std::vector<PropData> VIPCardManager::ParseItems(std::string_view items) {
    std::vector<std::int32_t> values;
    std::size_t start = 0;
    while (start <= items.size()) {
        std::size_t end = items.find_first_of(";,", start);
        if (end == std::string_view::npos)
            end = items.size();
        const std::string_view part = items.substr(start, end - start);
        std::int32_t v = 0;
        if (!part.empty()) {
            std::from_chars(part.data(), part.data() + part.size(), v);
            values.push_back(v);
        }
        // After the last part, end equals the size, so start passes it and the loop ends.
        start = end + 1;
    }
    std::vector<PropData> list;
    for (std::size_t i = 0; i + 2 < values.size(); i += 3)
        list.emplace_back(values[i], values[i + 1], values[i + 2], false);
    return list;
}

bool VIPCardManager::CanTakeReward() const {
    return std::any_of(VipCardList.begin(), VipCardList.end(),
                       [](const VIPCardMode& card) { return card.m_isBuy && !card.m_isTakeReward; });
}

// The pointer leads into VipCardList and holds only while that vector isn't resized or reordered.
VIPCardMode* VIPCardManager::GetVIPCardById(std::int32_t id) {
    for (VIPCardMode& card : VipCardList)
        if (card.Id() == id)
            return &card;
    return nullptr;
}

void VIPCardManager::RequestData() {
    const ProtoNetWorkMessage::c2gs_card_info request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_card_info);
}

void VIPCardManager::RequestBuyCard(int cardType) {
    ProtoNetWorkMessage::c2gs_buy_card request;
    request.set_card_id(cardType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_buy_card);
}

void VIPCardManager::RequestTakeReward(int cardType) {
    ProtoNetWorkMessage::c2gs_card_reward request;
    request.set_card_id(cardType);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_card_reward);
}

void VIPCardManager::NotifyChange() {
    UIEM::instance().OnEvent(UIEventEnum::VIPCardStateChange);
    UIEM::instance().OnEvent(UIEventEnum::VipReminder);
}

// Being listed marks a card as held; state 1 means its items are taken. Ids without a card are
// ignored.
void VIPCardManager::ReceiveCardData(const ProtoNetWorkMessage::gs2c_card_info& msg) {
    for (const auto& info : msg.infos())
        for (VIPCardMode& card : VipCardList)
            if (card.Id() == info.card_id()) {
                card.m_endTime = info.valid_time();
                card.m_isTakeReward = info.state() == 1;
                card.m_isBuy = true;
            }
    NotifyChange();
    RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::VIPCard);
}

// Success only raises the events; m_isBuy is set in ReceiveCardData.
void VIPCardManager::ReceiveBuyCard(const ProtoNetWorkMessage::gs2c_buy_card& msg) {
    if (msg.ret_code() == 0)
        NotifyChange();
}

void VIPCardManager::ReceiveTakeReward(const ProtoNetWorkMessage::gs2c_card_reward& msg) {
    if (msg.ret_code() != 0)
        return;
    if (VIPCardMode* card = GetVIPCardById(msg.card_id()))
        card->m_isTakeReward = true;
    NotifyChange();
}

// Dropping the instance clears the former role's flags; rebuilt cards start as not held until a
// card info reply arrives.
ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("VIPCardManager", [] { EnterGameSteps::Forget<VIPCardManager>(); });
    EnterGameSteps::FirstRequests().Register("VIPCardManager.RequestData",
                                             [] { VIPCardManager::instance().RequestData(); });
}
