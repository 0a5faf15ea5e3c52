/*
 * Runs the quick-buy window, from the hint that offers a missing item to the purchase request. The
 * hint's buy button stores the missing amount in needNum and asks the server for the item's shop
 * row; the reply puts that row in UIQuickBuy::data and opens the window. OnEnable then raises the
 * row as an event, which reaches Ref and sets up the shared count panel. needNum is static because
 * it is set before the window exists, and it must be set before the row is shown.
 */
#include "shop/QuickBuyController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/ItemDefManager.h"
#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "core/WrapInt.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/UIHelperHooks.h"
#include "items/model/Item.h"
#include "items/tips/UIGoodsTips.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "net/MapServer.h"
#include "platform/Singletons.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "shop/MallManager.h"
#include "shop/UIQuickBuy.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/auto/AutoHooks.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

namespace {

// A static outlives the window, so it is cleared with the other singletons to keep an old need out
// of the next session.
[[maybe_unused]] const int g_reset = Engine::Singletons::AddReset([] { QuickBuyController::needNum = 0; });

Engine::ClassInfo<QuickBuyController> QuickBuyClass() {
    Engine::ClassInfo<QuickBuyController> info("QuickBuyController");
    MallCountPanel::BindCommon(info).Field("m_inputRange", &QuickBuyController::m_inputRange);
    return info;
}

}  // namespace

const Engine::ClassInfo<QuickBuyController> QuickBuyController::s_class = QuickBuyClass();

void QuickBuyController::OnCreate() {
    UIEM::instance().AddEvent<std::shared_ptr<MallData>>(
        UIEventEnum::Single_Item_Buy, this, nullptr,
        [this](const std::shared_ptr<MallData>& data) { Ref(data); });
    m_subscribed = true;
    UICommonMethod::SetUiEventListenerClick(m_maxBtn.Get(),
                                            [this](Engine::SceneObject*) { MaxBtnCallBack(); });
    m_count = 1;
    MaxLimit = 999;
}

// The row takes the same event path as one raised elsewhere, so Ref is the single place that fills
// the window.
void QuickBuyController::OnEnable() {
    UIEM::instance().OnEvent<std::shared_ptr<MallData>>(UIEventEnum::Single_Item_Buy, UIQuickBuy::data);
}

void QuickBuyController::OnDestroy() {
    if (m_subscribed && UIEM::HasInstance())
        UIEM::instance().RemoveEvent<std::shared_ptr<MallData>>(UIEventEnum::Single_Item_Buy, this, nullptr);
}

void QuickBuyController::Ref(const std::shared_ptr<MallData>& data) {
    const std::string need = std::to_string(needNum);
    // Without a row the window is blanked but still shows the general limit and the needed amount.
    if (!data) {
        m_data = nullptr;
        ClearLabels();
        UICommonMethod::SetLabel(m_inputRange.Get(), std::to_string(MaxLimit));
        if (Engine::UI::InputField* input = m_input.Get())
            input->set_value(need);
        return;
    }
    m_data = data;
    ShowItem(*data);
    UICommonMethod::SetLabel(m_level.Get(),
                             data->m_def ? std::to_string(data->m_def->m_uselevel) : std::string());
    m_maxCount = MaxLimit;
    m_count = std::min(MaxLimit, needNum);
    // A limit of 0 keeps the general maximum. Otherwise the remainder counts: limit 10 with 4
    // bought leaves 6, so a need of 20 is cut to 6. The subtraction is done in 64 bits, and a
    // bought number above the limit gives 0.
    if (data->m_limit != 0)
        m_maxCount = std::max(0, ClampInt32(std::int64_t{data->m_limit} - data->m_boughtNumber));
    // A personal limit below what the opener misses bounds the picked count too.
    m_count = std::min(m_count, m_maxCount);
    UICommonMethod::SetLabel(m_countLabel.Get(), std::to_string(m_count));
    EnableBuy();
    ShowNumber();
    if (Engine::UI::InputField* input = m_input.Get())
        input->set_value(std::to_string(m_count));
    UICommonMethod::SetLabel(m_inputRange.Get(), std::to_string(data->m_InputRange));
}

void QuickBuyController::MaxBtnCallBack() {
    if (!m_data)
        return;
    m_count = Affordable();
    // When not even one unit can be paid for, the hint appears and the displayed number is left as
    // it was.
    if (m_count != 0)
        ShowNumber();
    else
        ShowShortage();
}

void QuickBuyController::Buy() {
    if (!m_data)
        return;
    // Repeated here because the count may have been set by paths with other bounds; Ref, for
    // instance, can leave 0 when nothing is needed, and this raises it to 1 if the maximum allows.
    ClampCount();
    if (m_count == 0) {
        UIHelper::ShowNoGold();
        return;
    }
    const std::int64_t cost = Cost();
    // Each row is paid in its own currency: a bind-coin row is not checked against bind yuanbao.
    if (Money() < cost) {
        ShowShortage();
        return;
    }
    MallManager::SendBuy(m_data->m_id, m_count);
    const std::int32_t bought = m_count;
    // The count and row are copied because closing the window may release the panel's state, and
    // both are still used below.
    const std::shared_ptr<MallData> row = m_data;
    // The window closes only once the need is covered. With 20 needed and 6 bought it stays open.
    if (bought >= needNum)
        CloseCallBack();
    const auto& pills = MallManager::instance().XiuWeiDanItemsArr();
    // Buying one of the configured items also announces how many were bought, under the auto-use
    // count event.
    if (std::find(pills.begin(), pills.end(), row->m_itemID) != pills.end())
        UIEM::instance().OnEvent<std::int32_t>(UIEventEnum::Transmigrate_SetAutoUseItemCount, bought);
    const std::string name =
        (row->m_def ? std::string(row->m_def->m_name) : std::string()) + GameHelpers::Language(1011745);
    TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, name, 1, static_cast<float>(cost),
                                AssetOf(row->m_priceType));
}

void QuickBuyController::CloseCallBack() {
    UIManager::instance().CloseUI<UIQuickBuy>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

// Lets the auto-play code set the needed amount through a hook, without depending on this class.
ORRIN_REGISTER {
    AutoHooks::SetQuickBuyNeed().Set([](std::int32_t count) { QuickBuyController::needNum = count; });
}

ORRIN_REGISTER {
    UIHelperHooks::OfferQuickBuy().Set([](std::int32_t iNeedItemId, const std::string& str,
                                          std::int32_t iNeedNum, std::int32_t iHaveNum) {
        // Both button callbacks share this item, which keeps it alive until the hint drops them.
        auto item = std::make_shared<Item>(iNeedItemId);
        const UIHelperHooks::Action look = [item] {
            UIHelperHooks::CloseHint()();
            if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
                tips->ShowGoodsTips(eShowGoodTipsType::SHOW_COMPER, item, false);
        };
        const UIHelperHooks::Action buy = [item, iNeedItemId, iNeedNum, iHaveNum] {
            UIHelperHooks::CloseHint()();
            // Widened first so that the subtraction cannot overflow.
            std::int64_t count = std::int64_t{iNeedNum} - iHaveNum;
            if (iNeedItemId == 80000006) {
                // Bought by the piece of its sell value; a row without one cannot be priced.
                if (item->SellValue() == 0) {
                    if (DebugHelper::m_debugError)
                        DebugHelper::LogError(
                            DebugTypeEnum::OtherLog,
                            "quick buy of item 80000006 without a sell value: nothing asked");
                    return;
                }
                // The missing value is turned into pieces, with one added to cover the remainder:
                // 750 missing at 200 each gives 3 + 1 = 4 pieces.
                count = count / item->SellValue() + 1;
            }
            // Stored before the request is sent, since Ref reads it once the reply opens the
            // window.
            QuickBuyController::needNum = static_cast<std::int32_t>(count);
            ProtoNetWorkMessage::c2gs_get_single_shop_item msg;
            msg.set_item_id(iNeedItemId);
            MapServer::instance().Send(&msg, ProtoNetWorkMessage::GameCode::cmd_c2gs_get_single_shop_item);
        };
        UIHelperHooks::ShowHint()(HintButtons::TwoAndClose, str, GameHelpers::Language(300001009), look,
                                  GameHelpers::Language(300001010), buy);
    });
}
