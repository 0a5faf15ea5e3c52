/*
 * Holds exp-ball progress from the server next to bonus terms from the VIP table. The message
 * handler at the end forwards each gs2c_add_item_exp to GameGlobalData, and UpdateExpData copies
 * such a message into the fields. GetVipAttr is separate and runs on demand, so the VIP terms stay
 * at 0 until it has been called.
 */
#include "world/auto/ui/ExpBallData.h"

#include <charconv>
#include <string>

#include "config/TableHelper.h"
#include "config/tables/PaymentShops.h"
#include "core/Finder.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "world/player/PlayerData.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_add_item_exp);

namespace {

// Scans the rows because the level is matched against a column, not the table's key. The returned
// pointer refers to a row inside the manager's own data.
const VipDef* VipRowOfLevel(std::int32_t level) {
    for (const auto& entry : VipDefManagerInstance::instance().data())
        if (entry.second.m_viplevel == level)
            return &entry.second;
    return nullptr;
}

}  // namespace

// Starts with a blank item, so CurrentItem() is not null before the first update; after an update
// it can be.
ExpBallData::ExpBallData() : m_currentBall(std::make_shared<Item>()) {}

void ExpBallData::UpdateExpData(const ProtoNetWorkMessage::gs2c_add_item_exp& msg) {
    m_id = msg.id();
    m_currentExp = msg.exp();
    m_limitExp = msg.limit();
    m_currentVipCount = msg.current_count();
    m_currentBall = GameGlobalData::HasInstance()
                        ? GameGlobalData::instance().playerData().m_items.GetPackageItemByID(m_id)
                        : nullptr;
}

void ExpBallData::GetVipAttr() {
    const VipDef* row = VipRowOfLevel(GameHelpers::VIPLevel());
    if (!row || row->m_expball_get.empty())
        return;
    const std::string& cell = row->m_expball_get;
    const std::size_t comma = cell.find(',');
    // Without a comma, find returns npos and substr takes the whole cell, so "1.5" sets the rate
    // and leaves the count alone.
    const std::string rate = cell.substr(0, comma);
    float parsed = 0;
    const auto [end, ec] = std::from_chars(rate.data(), rate.data() + rate.size(), parsed);
    // The end check rejects trailing characters: "1.5,3" gives rate 1.5 and count 3, while
    // "1.5x,3" keeps the old rate and still sets the count to 3.
    if (ec == std::errc() && end == rate.data() + rate.size())
        m_vipRate = parsed;
    std::int32_t count = 0;
    if (comma != std::string::npos && TableHelper::TryParseInt32(cell.substr(comma + 1), count))
        m_totalVipCount = count;
}

namespace NetWorkMessage {

void Processergs2c_add_item_exp::process() {
    if (GameGlobalData::HasInstance())
        GameGlobalData::instance().UpdateExpBall(*m_ProtoObj);
}

}  // namespace NetWorkMessage
