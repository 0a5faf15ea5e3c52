/*
 * Applies the server's auction replies to the shared UAuctionData and tells the panels through UI
 * events. Where a reply does both, the data is written before the event is raised, so listeners
 * read the new values. The open and search replies only fill the data and raise no event here. A
 * successful listing also sends a request, whose reply comes back through the open handler.
 */
#include "shop/AuctionProcessers.h"

#include <string>

#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "shop/UAuctionData.h"
#include "ui/framework/UIEventManager.h"

// Each of the nine handlers declared in the header has its line here; a new handler needs both.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_open);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_search);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_flip);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_buy);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_down);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_up);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_auction_low_price);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bt_auction_config);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_bt_auction_info);

namespace NetWorkMessage {

void Processergs2c_auction_open::process() {
    UAuctionData& data = UAuctionData::instance();
    // Stored as page 1, as a search result is; only the flip reply passes a page number of its
    // own.
    data.AnalysisAuctionInfo(m_ProtoObj->auctions(), 1);
    data.AnalysisRoleAuctionInfo(m_ProtoObj->role_auctions());
    data.Num = m_ProtoObj->num();
}

void Processergs2c_auction_search::process() {
    UAuctionData& data = UAuctionData::instance();
    data.Num = m_ProtoObj->num();
    data.AnalysisAuctionInfo(m_ProtoObj->auctions(), 1);
    // Set last, when the count and the listings are already in place.
    data.bSeekState = true;
}

void Processergs2c_auction_flip::process() {
    UAuctionData::instance().AnalysisAuctionInfo(m_ProtoObj->auctions(), m_ProtoObj->page());
    UIEM::instance().OnEvent(UIEventEnum::Auction_BrowseGoodShow);
    NetworkHelper::CloseHoldOn();
}

void Processergs2c_auction_buy::process() {
    // Type 1 answers the role's own purchase; anything else tells of a sale of an own listing.
    if (m_ProtoObj->type() == 1) {
        // Raises the same event as a category choice, so the listings are searched again after the
        // purchase.
        UIEM::instance().OnEvent(UIEventEnum::Auction_Shousuo);
        return;
    }
    UAuctionData::instance().ChangeRoleAuctionInfo(m_ProtoObj->id(), m_ProtoObj->num());
    UIEM::instance().OnEvent(UIEventEnum::Auction_ShelfGoodShow);
}

void Processergs2c_auction_down::process() {
    UAuctionData::instance().RemoveRoleAuctionInfo(m_ProtoObj->id());
    UIEM::instance().OnEvent(UIEventEnum::Auction_ShelfGoodShow);
}

void Processergs2c_auction_up::process() {
    // A refused listing keeps the form and the quota as they were.
    if (m_ProtoObj->ret() != 0) {
        DebugHelper::Log(DebugTypeEnum::RunningLog,
                         "auction listing refused, ret " + std::to_string(m_ProtoObj->ret()));
        return;
    }
    UIEM::instance().OnEvent(UIEventEnum::Auction_ShangJiaBack);
    UIEM::instance().OnEvent(UIEventEnum::Auction_ConsignmentRecaver);
    // Asks for the opening data again; Processergs2c_auction_open then replaces the role's
    // listings and Num, so neither is adjusted by hand here.
    ProtoNetWorkMessage::c2gs_auction_open request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_auction_open);
}

void Processergs2c_auction_low_price::process() {
    // The price travels only with the event and is not stored, so a panel that is not listening at
    // this moment does not get it.
    UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Auction_LowPrice, m_ProtoObj->price());
}

void Processergs2c_bt_auction_config::process() {
    // This reply sets only m_upGold and the next handler only m_curGold, yet both raise the same
    // event, so a listener cannot tell which of the two changed.
    UAuctionData::instance().m_upGold = m_ProtoObj->treasure();
    UIEM::instance().OnEvent(UIEventEnum::Auction_GoldenChange);
}

void Processergs2c_bt_auction_info::process() {
    UAuctionData::instance().m_curGold = m_ProtoObj->treasure();
    UIEM::instance().OnEvent(UIEventEnum::Auction_GoldenChange);
}

}  // namespace NetWorkMessage
