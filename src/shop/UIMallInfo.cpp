/*
 * Shows one chosen good with its price and count, and sends the purchase. A tapped UIMallNode
 * raises Mall_ItemSelete, which hands the row to Ref; that works out m_maxCount, resets the count
 * and draws the currency. MaxBtnCallBack and Buy then work on the held m_data and the count kept
 * by the MallCountPanel base. Mall goods and auction listings share the panel and part ways on
 * m_mallType, in the level text, the currency icon and the message sent.
 */
#include "shop/UIMallInfo.h"

#include <algorithm>
#include <string>

#include "config/ItemDefManager.h"
#include "core/TrackEventManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/AuctionRows.h"
#include "shop/MallManager.h"
#include "shop/UAuctionData.h"
#include "shop/UIQuickBuy.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

namespace {

constexpr std::int16_t kCoin = 1;
constexpr std::int16_t kGold = 2;
constexpr std::int16_t kBindCoin = 3;
constexpr std::int16_t kBindGold = 4;
constexpr std::int16_t kCredit = 8;

// Built in a function because BindCommon needs an info object to add the base panel's members to,
// before this class adds its own.
Engine::ClassInfo<UIMallInfo> MallInfoClass() {
    Engine::ClassInfo<UIMallInfo> info("UIMallInfo");
    MallCountPanel::BindCommon(info)
        .Field("m_buyPanel", &UIMallInfo::m_buyPanel)
        .Field("m_creditLabel1", &UIMallInfo::m_creditLabel1)
        .Field("m_creditLabel2", &UIMallInfo::m_creditLabel2)
        .Field("m_inputRangeLabel", &UIMallInfo::m_inputRangeLabel)
        .Method("OnItemClick", &UIMallInfo::OnItemClick);
    return info;
}

}  // namespace

const Engine::ClassInfo<UIMallInfo> UIMallInfo::s_class = MallInfoClass();

void UIMallInfo::OnCreate() {
    UIEventManager& hub = UIEM::instance();
    hub.AddEvent<std::shared_ptr<MallData>>(UIEventEnum::Mall_ItemSelete, this, nullptr,
                                            [this](const std::shared_ptr<MallData>& data) { Ref(data); });
    hub.AddEvent<>(UIEventEnum::Mall_Ref, this, nullptr, [this] { Ref(); });
    m_subscribed = true;
    // Wired in code, unlike OnItemClick, which is registered by name above.
    UICommonMethod::SetUiEventListenerClick(m_maxBtn.Get(),
                                            [this](Engine::SceneObject*) { MaxBtnCallBack(); });
    m_count = 1;
    UICommonMethod::SetLabel(m_creditLabel1.Get(), GameHelpers::Language(1010380));
    UICommonMethod::SetLabel(m_creditLabel2.Get(), GameHelpers::Language(1010380));
}

void UIMallInfo::OnDestroy() {
    if (!m_subscribed || !UIEM::HasInstance())
        return;
    UIEventManager& hub = UIEM::instance();
    hub.RemoveEvent<std::shared_ptr<MallData>>(UIEventEnum::Mall_ItemSelete, this, nullptr);
    hub.RemoveEvent<>(UIEventEnum::Mall_Ref, this, nullptr);
}

void UIMallInfo::Ref() {
    UICommonMethod::SetActive(m_buyPanel.Get(), true, true);
    // Passes m_data itself, so inside the call the parameter and the member are one object;
    // assigning a shared_ptr to itself keeps the row. The count starts again from 1 and the bounds
    // are worked out anew.
    Ref(m_data);
}

void UIMallInfo::Ref(const std::shared_ptr<MallData>& data) {
    if (!data) {
        // With no row held, MaxBtnCallBack, Buy and OnItemClick return at once.
        m_data = nullptr;
        ClearLabels();
        if (Engine::UI::InputField* input = m_input.Get())
            input->set_value("");
        return;
    }
    m_data = data;
    m_count = 1;
    m_maxCount = data->m_MaxLimit;
    ShowItem(*data);
    const ItemDef* def = data->m_def;
    if (data->m_itemType == eItemType::EXPEND_ITEM && data->m_mallType == MallData::kAuctionMall) {
        UICommonMethod::SetActive(m_level.Get(), false);
    } else {
        UICommonMethod::SetActive(m_level.Get(), true);
        // Goods without a definition count as level 0 and rebirth 0. The text then stays empty and
        // is still written, which wipes the previous good's requirement.
        const std::int32_t level = def ? def->m_uselevel : 0;
        const std::int32_t rebirth = def ? def->m_zhuanshengLv : 0;
        std::string text;
        if (level != 0 && rebirth != 0)
            text = Format(GameHelpers::Language(1011647), level, rebirth);
        else if (level != 0)
            text = Format(GameHelpers::Language(10113), level);
        else if (rebirth != 0)
            text = Format(GameHelpers::Language(1011635), rebirth);
        UICommonMethod::SetLabel(m_level.Get(), text);
    }
    // The count left is the day goods' alone: a good of another page does not keep it.
    UICommonMethod::SetActive(m_num.Get(), false);
    if (data->m_mallType == static_cast<std::int32_t>(MallType::Day)) {
        const std::optional<std::size_t> slot = MallManager::DaySlot(*data);
        // A row outside the day slots has 0 left. With a limit of 5 and 3 bought, 2 are left, and
        // a m_MaxLimit of 20 does not raise that.
        const std::int32_t left = slot ? data->m_limit - MallManager::instance().m_boughtCount[*slot] : 0;
        UICommonMethod::SetActive(m_num.Get(), true);
        UICommonMethod::SetLabel(m_num.Get(), std::to_string(left));
        m_maxCount = std::max(0, std::min(left, data->m_MaxLimit));
    } else if (data->m_limit != 0) {
        // The outer max keeps the bound at 0 when the bought number has passed the limit; limit 5
        // with 2 bought gives 3.
        m_maxCount = std::max(0, data->m_limit - data->m_boughtNumber);
    } else {
        // No purchase limit here, so the smaller of the two per-purchase bounds decides: 99 and 20
        // give 20.
        m_maxCount = std::min(data->m_MaxLimit, data->m_InputRange);
    }
    // The figure worded "可购买" is the most this purchase may take: a good limited to 5 does not
    // offer the 20 one purchase could otherwise hold.
    UICommonMethod::SetLabel(m_inputRangeLabel.Get(), std::to_string(m_maxCount));
    UICommonMethod::SetLabel(m_countLabel.Get(), std::to_string(m_count));
    ShowCurrency(*data);
    EnableBuy();
    // Sets the count to 0 before ShowNumber, so sold-out goods do not show a purchase of 1.
    if (NothingLeft())
        m_count = 0;
    ShowNumber();
    // Drops a figure typed for the previous good.
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value("");
}

void UIMallInfo::ShowCurrency(const MallData& data) {
    Engine::UI::Sprite* unit = m_priceTypeSprite.Get();
    Engine::UI::Sprite* total = m_TypeSprite.Get();
    // Sets the icons and hides the credit labels together: the panel is reused, and credit goods
    // shown before would have left the icons off and the labels on.
    const auto both = [&](const char* sprite) {
        UICommonMethod::SetSprite(unit, sprite);
        UICommonMethod::SetSprite(total, sprite);
        UICommonMethod::SetActive(unit, true);
        UICommonMethod::SetActive(total, true);
        UICommonMethod::SetActive(m_creditLabel1.Get(), false);
        UICommonMethod::SetActive(m_creditLabel2.Get(), false);
    };
    const bool auction = data.m_mallType == MallData::kAuctionMall;
    // Goods sold for coins show the coin, as bound coin does. A listing priced in ingots shows the
    // ingot beside its total as well: a bare total would not say what it costs.
    if (auction && data.m_priceType == kGold) {
        // Tested before the next branch, which draws the coin for every remaining listing whatever
        // its price type.
        both(goldSprite);
    } else if (auction || data.m_priceType == kBindCoin || data.m_priceType == kCoin) {
        both(coinSprite);
    } else if (data.m_priceType == kGold) {
        both(goldSprite);
    } else if (data.m_priceType == kCredit) {
        UICommonMethod::SetActive(unit, false);
        UICommonMethod::SetActive(total, false);
        UICommonMethod::SetActive(m_creditLabel1.Get(), true);
        UICommonMethod::SetActive(m_creditLabel2.Get(), true);
    } else {
        // Bound gold lands here, along with any price type not named above.
        both(bindGoldSprite);
    }
}

void UIMallInfo::MaxBtnCallBack() {
    if (!m_data)
        return;
    // Starts from what the money allows and cuts it to the limit: money for 30 with a limit of 10
    // gives 10. Once some have been bought, the remainder of the limit replaces that figure: limit
    // 10 with 4 bought gives 6.
    m_count = Affordable();
    if (m_data->m_limit != 0 && m_count > m_data->m_limit)
        m_count = m_data->m_limit;
    // What the personal limit leaves, whatever the money: the money is tested when buying. Without
    // a limit there is nothing left to count from.
    if (m_data->m_boughtNumber >= 1 && m_data->m_limit != 0)
        m_count = m_data->m_limit - m_data->m_boughtNumber;
    ClampCount();
    if (m_count != 0)
        ShowNumber();
    else
        ShowShortage();
}

void UIMallInfo::Buy() {
    if (!m_data)
        return;
    // A count typed or carried past the bounds is brought back within them; below 1 nothing goes.
    ClampCount();
    if (m_count == 0) {
        ShowShortage();
        return;
    }
    // Taken after ClampCount, so the money is compared against the count that will be sent.
    const std::int64_t cost = Cost();
    const std::int16_t type = m_data->m_priceType;
    // Money equal to the cost passes; on a shortage nothing is sent and the panel stays open.
    if ((type == kBindCoin || type == kCredit || type == kBindGold || type == kGold) && Money() < cost) {
        ShowShortage();
        return;
    }
    if (m_data->m_mallType == MallData::kAuctionMall) {
        // A listing is named by its long id and goes out with its price, while mall goods go by
        // m_id alone. The tracking event is raised for mall goods only.
        UAuctionData::instance().SendBuyMsg(m_data->m_ItemlongId, m_data->m_sellPrice, m_count);
    } else {
        MallManager::SendBuy(m_data->m_id, m_count);
        const std::string name = m_data->m_def ? std::string(m_data->m_def->m_name) : std::string();
        TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, name, m_count, static_cast<float>(cost),
                                    AssetOf(type));
    }
    // Closes as soon as the request has gone, without waiting for the server's answer.
    UICommonMethod::SetActive(m_buyPanel.Get(), false, true);
}

void UIMallInfo::OnItemClick() {
    if (!m_data)
        return;
    // The tips use a new Item made from the item id alone, not the particular item behind a
    // listing.
    AuctionRows::OpenTips(std::make_shared<Item>(m_data->m_itemID),
                          static_cast<int>(eShowGoodTipsType::SHOW_COMPER), false);
}

void UIMallInfo::CloseCallBack() {
    // Hides the panel and closes UIQuickBuy as well, without asking which of them is open.
    UICommonMethod::SetActive(m_buyPanel.Get(), false, true);
    UIManager::instance().CloseUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}
