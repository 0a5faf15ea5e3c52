/*
 * Keeps the discount shop's data and answers what can be bought. A request goes out with the first
 * requests on entering the game and again when the page asks; UpdateServerDiscountData then
 * replaces the lists, and UpdateOneDiscountData counts a single purchase. Both raise the refresh
 * event after changing the data, so listeners read the new state, and both renew the red dots. The
 * sorted view for the page is built from copies and leaves m_curShopList in its order.
 */
#include "activity/operate/DiscountMgr.h"

#include <algorithm>

#include "core/WrapInt.h"
#include "helpers/GameHelpers.h"
#include "login/EnterGameSteps.h"
#include "net/MapServer.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

using RedDot::ZRedDotEnum;

// Fills the names by index, where kind k uses index k - 1. Index 0 has a text key of its own and
// the rest run on from 1013252: index 1 takes 1013252 and index 6 takes 1013257.
DiscountMgr::DiscountMgr() {
    m_nameList[0] = GameHelpers::Language(1011597);
    for (std::size_t i = 1; i < m_nameList.size(); ++i)
        m_nameList[i] = GameHelpers::Language(1013252 + static_cast<int>(i) - 1);
}

void DiscountMgr::RequestDiscountData() {
    const ProtoNetWorkMessage::c2gs_server_shop_data request;
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_shop_data);
}

// Changes nothing locally; buy_count moves in UpdateOneDiscountData or with a full reply.
void DiscountMgr::ReqBuy(std::int32_t id) {
    ProtoNetWorkMessage::c2gs_server_shop_buy request;
    request.set_id(id);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_server_shop_buy);
}

namespace {

void UpdateDots() {
    RedDot::ZRedDotMgr::instance().UpdateRedDot(
        std::vector<ZRedDotEnum>{ZRedDotEnum::DiscountShop, ZRedDotEnum::OpenServerActivityReminder});
}

}  // namespace

void DiscountMgr::UpdateServerDiscountData(const ProtoNetWorkMessage::gs2c_server_shop_data& reply) {
    // IsDiscountActOpen has to be set before the reply comes. While it is false the reply is
    // dropped, the old lists stay and no event is raised.
    if (!IsDiscountActOpen)
        return;
    m_startTime = reply.start_time();
    m_endTime = reply.end_time();
    m_curShopList.clear();
    m_typeDic.clear();
    for (const auto& shop : reply.shops()) {
        DiscountShopItem item;
        item._def.m_id = shop.id();
        item._def.m_server_day = shop.server_day();
        item._def.m_original_price = shop.original_price();
        item._def.m_price = shop.price();
        item._def.m_limit = shop.limit();
        item.m_des = shop.des();
        item._propList.assign(shop.items().begin(), shop.items().end());
        item.buy_count = shop.buy_count();
        item._type = shop.type();
        // The item is moved from here, so the lines below read the kind from shop and not from
        // item.
        m_curShopList.push_back(std::move(item));
        // A kind outside the seven named ones gets no name rather than a read past the list.
        if (!m_typeDic.count(shop.type()))
            m_typeDic[shop.type()] = shop.type() >= 1 && shop.type() <= 7
                                         ? m_nameList[static_cast<std::size_t>(shop.type() - 1)]
                                         : std::string();
    }
    UIEM::instance().OnEvent(UIEventEnum::RefreshDisCountShopData);
    UpdateDots();
}

// The first purchase takes buy_count from 0 to 1, which makes bought() true. The returned pointer
// leads into m_curShopList and is good only until the next full reply clears that list. An unknown
// id raises no refresh event but still renews the dots.
const DiscountShopItem* DiscountMgr::UpdateOneDiscountData(std::int32_t id) {
    const DiscountShopItem* found = nullptr;
    for (DiscountShopItem& item : m_curShopList)
        if (item._def.m_id == id) {
            item.buy_count = StepUp(item.buy_count);
            found = &item;
            UIEM::instance().OnEvent(UIEventEnum::RefreshDisCountShopData);
            break;
        }
    UpdateDots();
    return found;
}

// Also stores the answer in isShowDot. A price equal to the gold counts, and an empty list gives
// false.
bool DiscountMgr::CheckCanBuy() {
    const std::int64_t gold = GameHelpers::playerData().m_gold;
    isShowDot = std::any_of(m_curShopList.begin(), m_curShopList.end(), [gold](const DiscountShopItem& item) {
        return !item.bought() && item._def.m_price <= gold;
    });
    return isShowDot;
}

bool DiscountMgr::CheckNowTypeCanBuy(std::int32_t type) const {
    const std::int64_t gold = GameHelpers::playerData().m_gold;
    return std::any_of(m_curShopList.begin(), m_curShopList.end(),
                       [gold, type](const DiscountShopItem& item) {
                           return item._type == type && !item.bought() && item._def.m_price <= gold;
                       });
}

// Returns the shared member list, which the next call overwrites; callers that keep the rows need
// a copy.
std::vector<DiscountShopItem>& DiscountMgr::GetCurShopDataByType(std::int32_t type) {
    m_typeShopList.clear();
    for (const DiscountShopItem& item : m_curShopList)
        if (item._type == type)
            m_typeShopList.push_back(item);
    return m_typeShopList;
}

std::vector<DiscountShopItem> DiscountMgr::SortedByType(std::int32_t type) {
    std::vector<DiscountShopItem>& rows = GetCurShopDataByType(type);
    // Rows given as count and id, (0, 7), (1, 3) and (0, 5), come out with ids 5, 7, 3: unbought
    // ones first, then by id.
    std::stable_sort(rows.begin(), rows.end(), [](const DiscountShopItem& a, const DiscountShopItem& b) {
        if (a.buy_count != b.buy_count)
            return a.buy_count < b.buy_count;
        return a._def.m_id < b._def.m_id;
    });
    return rows;
}

// The manager is fetched inside the lambda, so registering the step does not construct it.
ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("DiscountMgr.RequestDiscountData",
                                             [] { DiscountMgr::instance().RequestDiscountData(); });
}
