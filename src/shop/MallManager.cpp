/*
 * Stores the goods rows the server sends, grouped by mall type, and decides at read time which of
 * them may be shown. A list reply goes through Init into m_dic and then raises UI events, and the
 * windows read the rows back through GetMallItem. Visibility is worked out again on each read
 * because it depends on the server's current open or merge day. The reply handlers at the end link
 * the network to the windows: one may open the mall, the other hands a single row to the quick
 * buy.
 */
#include "shop/MallManager.h"

#include <string>

#include "activity/hub/ActivityManager.h"
#include "core/DebugHelper.h"
#include "core/Finder.h"
#include "growth/character/UIMainCharacter.h"
#include "helpers/GameHelpers.h"
#include "net/MapServer.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/MallProcessers.h"
#include "shop/UIMall.h"
#include "shop/UIMallControl.h"
#include "shop/UIQuickBuy.h"
#include "ui/framework/UIEventManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_shop_items);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_single_shop_item);

MallManager::MallManager() {
    InitSpecialItemInfo();
}

// At most two ids are taken from the constant list. Further entries are ignored, and a shorter or
// missing list leaves zeros in the remaining places.
void MallManager::InitSpecialItemInfo() {
    m_xiuWeiDanItemsArr.fill(0);
    const std::optional<std::vector<std::int32_t>> pills =
        GameHelpers::GetConstIntList(eConstDefine::XiuWeiDan);
    if (!pills)
        return;
    for (std::size_t i = 0; i < pills->size() && i < m_xiuWeiDanItemsArr.size(); ++i)
        m_xiuWeiDanItemsArr[i] = (*pills)[i];
}

void MallManager::SendGetShop(std::int32_t shopType) {
    ProtoNetWorkMessage::c2gs_get_shop_items req;
    req.set_shop_type(shopType);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_shop_items);
}

void MallManager::SendBuy(std::int32_t shopId, std::int32_t num) {
    ProtoNetWorkMessage::c2gs_shop_buy req;
    req.set_shop_id(shopId);
    req.set_num(num);
    MapServer::instance().Send(&req, ProtoNetWorkMessage::GameCode::cmd_c2gs_shop_buy);
}

void MallManager::SetWorldLimitChange(std::int32_t index, std::int32_t limit) {
    if (index >= 0 && static_cast<std::size_t>(index) < kDaySlots)
        m_mallTotals[static_cast<std::size_t>(index)] = limit;
}

void MallManager::SetBoughtNumberChange(std::int32_t index, std::int32_t number) {
    if (index >= 0 && static_cast<std::size_t>(index) < kDaySlots)
        m_boughtCount[static_cast<std::size_t>(index)] = number;
}

// Orders are 1-based and slots 0-based: order 1 gives slot 0, order 9 gives slot 8, while 0 and 10
// give none.
std::optional<std::size_t> MallManager::DaySlot(const MallData& data) {
    if (data.m_order < 1 || static_cast<std::size_t>(data.m_order) > kDaySlots)
        return std::nullopt;
    return static_cast<std::size_t>(data.m_order - 1);
}

void MallManager::Init(const ProtoNetWorkMessage::gs2c_get_shop_items& message) {
    const std::int32_t shopType = message.shop_type();
    // A reply for type 0 replaces the whole store, and a reply for one type empties just that
    // list. The emptied list keeps its key, so GetMallItem returns an empty list for it instead of
    // nullopt.
    if (shopType == static_cast<std::int32_t>(MallType::None))
        m_dic.clear();
    else if (const auto it = m_dic.find(shopType); it != m_dic.end())
        it->second.clear();
    for (const ProtoNetWorkMessage::shop_item& row : message.shop_items()) {
        auto data = std::make_shared<MallData>();
        data->Init(row);
        // Rows are filed under their own item type, not the reply's shop type, since a reply for
        // type 0 mixes several types.
        m_dic[data->m_mallType].push_back(std::move(data));
    }
    // Guild goods have their own event and leave before the scroll flag and the mall's open event
    // are touched.
    if (shopType == static_cast<std::int32_t>(MallType::Guild)) {
        UIEM::instance().OnEvent<MallType>(UIEventEnum::Guild_Mall, MallType::Guild);
        return;
    }
    m_isNoRePostion = true;
    UIEM::instance().OnEvent<MallType>(UIEventEnum::Mall_Open, m_MallType);
}

// Only ever lowers isCanShow and sets isNew, so the caller must reset both flags first. On a
// merged server the row's merge number is compared with the current one; otherwise the open day
// decides.
void MallManager::Gate(MallData& data) {
    const ActivityManager& activity = ActivityManager::instance();
    if (activity.mergeServerTime != 0) {
        // Rows without a merge number, with a start day below 2, or tied to an earlier merge have
        // no gate left and stay visible.
        if (data.m_merge_times < 1 || data.m_start_day < 2 || data.m_merge_times < activity.MergerServerTimes)
            return;
        if (data.m_merge_times > activity.MergerServerTimes) {
            data.isCanShow = false;
            return;
        }
        // Days count from 1, so 4 elapsed days make this day 5. A row starting on day 6 is hidden,
        // one starting on day 3 is new (5 - 3 = 2), and one starting on day 2 is shown but no
        // longer new.
        mergDay = GameHelpers::GetServerMergeDays() + 1;
        if (data.m_start_day > mergDay)
            data.isCanShow = false;
        else
            data.isNew = mergDay - data.m_start_day < 3;
        return;
    }
    // Before any merge, a row bound to a merge number cannot be on sale yet.
    if (data.m_merge_times != 0) {
        data.isCanShow = false;
        return;
    }
    if (data.m_start_day < 2)
        return;
    openDay = GameHelpers::GetServerOpenDays() + 1;
    if (data.m_start_day > openDay)
        data.isCanShow = false;
    else
        data.isNew = openDay - data.m_start_day < 3;
}

std::optional<MallManager::MallList> MallManager::GetMallItem(std::int32_t type) {
    const auto it = m_dic.find(type);
    if (it == m_dic.end())
        return std::nullopt;
    MallList shown;
    shown.reserve(it->second.size());
    for (const std::shared_ptr<MallData>& data : it->second) {
        // The flags live on the shared stored rows, so the results of an earlier call must be
        // undone before the gates run again.
        data->isNew = false;
        data->isCanShow = true;
        Gate(*data);
        // A day row outside the nine counter slots has no stock to show or sell against.
        if (data->m_mallType == static_cast<std::int32_t>(MallType::Day) && !DaySlot(*data)) {
            if (DebugHelper::m_debug)
                DebugHelper::Log(DebugTypeEnum::OtherLog, "day goods " + std::to_string(data->m_id) +
                                                              " has order " + std::to_string(data->m_order) +
                                                              " outside the slots 1 to 9; not shown");
            data->isCanShow = false;
        }
        if (data->isCanShow)
            shown.push_back(data);
    }
    return shown;
}

namespace NetWorkMessage {

void Processergs2c_get_shop_items::process() {
    // The rows have to be stored before the events below, whose listeners may read them.
    MallManager::instance().Init(*m_ProtoObj);
    UIEventManager& hub = UIEM::instance();
    hub.OnEvent(UIEventEnum::UpdateZsItem);
    const MallType select = UIMallControl::m_currentSelect;
    if (select == MallType::Guild)
        return;
    if (select == MallType::Credit) {
        hub.OnEvent(UIEventEnum::CreditLotteryUpdate);
        return;
    }
    UIManager& ui = UIManager::instance();
    UIMainCharacter* character = ui.GetUI<UIMainCharacter>();
    UIMall* mall = ui.GetUI<UIMall>();
    // The mall opens by itself only when the main character panel exists but is not showing, and
    // the mall is not already on screen.
    if (!character || character->m_isShow || (mall && mall->m_isShow))
        return;
    mall = ui.OpenUI<UIMall>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (mall)
        mall->SetCommand(std::to_string(static_cast<std::int32_t>(select)));
    hub.OnEvent<std::int32_t>(UIEventEnum::Mall_SeleteButtonClick, static_cast<std::int32_t>(select));
}

void Processergs2c_get_single_shop_item::process() {
    if (!m_ProtoObj->has_single_item()) {
        DebugHelper::Log(DebugTypeEnum::OtherLog, "single shop item reply without its row");
        return;
    }
    auto data = std::make_shared<MallData>();
    data->Init(m_ProtoObj->single_item());
    // The row is put in place before the window opens, because the quick buy's controller reads
    // UIQuickBuy::data when it is enabled.
    UIQuickBuy::data = std::move(data);
    UIManager::instance().OpenUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

}  // namespace NetWorkMessage
