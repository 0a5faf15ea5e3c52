/*
 * Turns the server's answer to a lottery draw into the award window or a message, and picks the
 * display items for a character and level. On success the prizes are saved in ActivityManager
 * first, since the window's body reads them there when SetupLotteryPrize is raised. The inventory
 * request is sent after a successful draw and is also registered among the first requests on
 * entering the game.
 */
#include "activity/lottery/LotteryManager.h"

#include <vector>

#include "activity/hub/ActivityManager.h"
#include "activity/lottery/UILotteryAward.h"
#include "config/LuckdrawshowDefManager.h"
#include "core/DebugHelper.h"
#include "core/TrackEventManager.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "login/EnterGameSteps.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

void LotteryManager::GetShowItemList(std::int32_t open, std::int32_t level, std::int32_t sex,
                                     std::int32_t career) {
    // A list of another character or level must not stay in the slots.
    m_itemList.clear();
    // The row id packs three values: sex 1, open 2 and career 3 give 1 + 2000 + 300 = 2301.
    const LuckdrawshowDefEx* shown =
        LuckdrawshowDefManagerInstance::instance().GetExDataByID(sex + open * 1000 + career * 100);
    if (!shown)
        return;
    // With no entry for the level the list stays empty, just as with no row.
    if (const LuckdrawshowLevel* bound = shown->LevelFor(level))
        m_itemList.assign(bound->items.begin(), bound->items.end());
}

void LotteryManager::OnLuckyLottery(const ProtoNetWorkMessage::gs2c_lucky_lottery& message) {
    // Taken out before the code is looked at, so a failed draw's spend is not reported with a
    // later success. The reset is needed because a moved-from optional still holds a value.
    std::optional<PendingSpend> spent = std::move(m_pendingSpend);
    m_pendingSpend.reset();
    auto& ui = UIEM::instance();
    switch (message.ret_code()) {
        case 0: {
            // Without a noted spend the draw goes on as usual and only the report is left out.
            if (spent)
                TrackEM::instance().OnEvent(TrackEventEnum::AssetChange, spent->name, 1,
                                            static_cast<float>(spent->amount), AssetType::Gold);
            ActivityManager::instance().SaveLotteryPrizes(
                std::vector<ProtoNetWorkMessage::lucky_turntable_item>(message.items().begin(),
                                                                       message.items().end()));
            // Opened before the event is raised, because the window's body subscribes when it is
            // created. On a repeat draw the same event refills it.
            UIManager::instance().OpenUI<UILotteryAward>(ePanelShowStyle::Nomal, EUICameraType::Normal);
            ui.OnEvent(UIEventEnum::SetupLotteryPrize);
            ui.OnEvent(UIEventEnum::RefreshLotteryWarehouse);
            SendInventoryInfoReq();
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // Codes 1 to 5 map to consecutive texts, 303101004 to 303101008.
            ui.OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(303101003 + message.ret_code()));
            break;
        case 6:
            UIHelper::ShowNoGold();
            break;
        case 7:
            ui.OnEvent(UIEventEnum::NewMessage, std::string("仓库空间不足"));
            break;
        default:
            // Other codes are only logged; the player gets no message.
            DebugHelper::Log(DebugTypeEnum::OtherLog,
                             "lottery draw answered with code " + std::to_string(message.ret_code()));
            break;
    }
}

ORRIN_REGISTER {
    EnterGameSteps::FirstRequests().Register("LotteryManager.SendInventoryInfoReq",
                                             [] { LotteryManager::instance().SendInventoryInfoReq(); });
}
