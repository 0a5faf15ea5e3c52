/*
 * Keeps the auction lists in step with the server's data and sends the buy and take-down requests.
 * Incoming records replace a whole list through Fill, while the remove and change methods adjust
 * single own listings in place. The send methods leave the lists untouched, so the local state
 * changes only when one of the other methods is called.
 */
#include "shop/UAuctionData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/DebugHelper.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_26xxx.pb.h"
#include "ui/framework/UIEventManager.h"

// Replaces the list rather than adding to it. Skipped records make it shorter than the space
// reserved.
void UAuctionData::Fill(std::vector<Auction_Info>& list, const Records& infos) {
    list.clear();
    list.reserve(static_cast<std::size_t>(infos.size()));
    for (const auto& info : infos) {
        // A listing without its item cannot be shown or bought.
        if (!info.has_item()) {
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "auction listing " + std::to_string(info.id()) + " has no item");
            continue;
        }
        list.emplace_back(info);
    }
}

void UAuctionData::AnalysisAuctionInfo(const Records& infos, std::int32_t page) {
    // Page and list are both in place before the event is raised, so a listener reads the new
    // page.
    m_page = page;
    Fill(AuctionInfoList, infos);
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
}

void UAuctionData::AnalysisRoleAuctionInfo(const Records& infos) {
    Fill(RoleAuctionInfoList, infos);
}

void UAuctionData::RemoveRoleAuctionInfo(std::int64_t id) {
    const auto it = std::find_if(RoleAuctionInfoList.begin(), RoleAuctionInfoList.end(),
                                 [id](const Auction_Info& a) { return a.ID() == id; });
    if (it != RoleAuctionInfoList.end())
        RoleAuctionInfoList.erase(it);
}

void UAuctionData::ChangeRoleAuctionInfo(std::int64_t id, std::int32_t num) {
    const auto it = std::find_if(RoleAuctionInfoList.begin(), RoleAuctionInfoList.end(),
                                 [id](const Auction_Info& a) { return a.ID() == id; });
    if (it == RoleAuctionInfoList.end())
        return;
    Item* item = it->AuctionItem().get();
    // Widened to 64 bits so that the subtraction cannot overflow. Of 10 pieces, selling 3 leaves 7
    // and the listing stays; selling 10 leaves 0 and removes it. A listing without an item or
    // count is removed too.
    if (!item || !item->count() || std::int64_t{item->number()} - num < 1) {
        RoleAuctionInfoList.erase(it);
        return;
    }
    item->count()->sub(num);
}

// Resets the range only; the chosen category and the seek list stay.
void UAuctionData::ResetSearch() {
    bSeekState = true;
    searchRange_min = 1;
    searchRange_max = 80;
}

void UAuctionData::SendBuyMsg(std::int64_t itemId, std::int32_t price, std::int32_t num) {
    ProtoNetWorkMessage::c2gs_auction_buy request;
    request.set_id(itemId);
    request.set_price(price);
    request.set_num(num);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_buy);
}

void UAuctionData::SendDownCarriageMsg(std::int64_t itemId, std::int32_t price) {
    ProtoNetWorkMessage::c2gs_auction_down request;
    request.set_id(itemId);
    request.set_price(price);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_down);
}

// The stable sort keeps listings of equal price in their previous order.
void UAuctionData::UnitSort(bool role, bool descending) {
    std::vector<Auction_Info>& list = role ? RoleAuctionInfoList : AuctionInfoList;
    std::stable_sort(list.begin(), list.end(), [descending](const Auction_Info& a, const Auction_Info& b) {
        return descending ? a.Price() > b.Price() : a.Price() < b.Price();
    });
}

void UAuctionData::AddCurGold(std::int64_t value) {
    // Summed in 64 bits so the clamp sees the real value: 2147483000 plus 1000 is stored as
    // 2147483647.
    const std::int64_t sum = std::int64_t{m_curGold} + value;
    m_curGold = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

ORRIN_REGISTER {
    EnterGameSteps::RoleReset().Register("UAuctionData", [] { EnterGameSteps::Forget<UAuctionData>(); });
}
