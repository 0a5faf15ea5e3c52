/*
 * Shows the rebirth tab's levels, costs and attributes and sends its requests for rebirth,
 * exchange and pills. Show asks the server for fresh numbers and draws at once from the player
 * data already held; UI events later lead to updateLevel, updateCostTime or setInfo. Those
 * listeners live from OnCreate to OnDestroy, while the auto-use pair is added by Show and dropped
 * by StopAutoUse. setInfo copies the goods that the two buy buttons use, and AutoUseItem spends a
 * count that an event has set beforehand.
 */
#include "growth/rebirth/characterReBirth.h"

#include <algorithm>
#include <map>
#include <string>

#include "config/CellSplit.h"
#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "config/tables/CharacterCombat.h"
#include "config/tables/Items.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "core/DebugHelper.h"
#include "core/WrapInt.h"
#include "growth/character/UIMainCharacter.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "net/MapServer.h"
#include "pay/DailyPayData.h"
#include "pay/UIDailyPay.h"
#include "pay/UIFirstPay.h"
#include "pay/VIPHelper.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "protocol/block_17xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "shop/MallManager.h"
#include "shop/QuickBuyController.h"
#include "ui/framework/FloatingText.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "world/player/PlayerData.h"

const Engine::ClassInfo<characterReBirth> characterReBirth::s_class =
    Engine::ClassInfo<characterReBirth>("characterReBirth")
        .Field("CurRLevelLabel", &characterReBirth::CurRLevelLabel)
        .Field("CurNumLabel", &characterReBirth::CurNumLabel)
        .Field("NextNumLabel", &characterReBirth::NextNumLabel)
        .Field("CostLabel", &characterReBirth::CostLabel)
        .Field("rebirthBtn", &characterReBirth::rebirthBtn)
        .Field("CurLevelLabel", &characterReBirth::CurLevelLabel)
        .Field("NextLevelLabel", &characterReBirth::NextLevelLabel)
        .Field("ExchangeLabel", &characterReBirth::ExchangeLabel)
        .Field("exchangeBtn", &characterReBirth::exchangeBtn)
        .Field("buyBtn1", &characterReBirth::buyBtn1)
        .Field("buyBtn2", &characterReBirth::buyBtn2)
        .Field("buyBtn1Choose", &characterReBirth::buyBtn1Choose)
        .Field("buyBtn2Choose", &characterReBirth::buyBtn2Choose)
        .Field("item1", &characterReBirth::item1)
        .Field("item2", &characterReBirth::item2);

namespace {

using ProtoNetWorkMessage::GameCode;
using UICommon::UICommonMethod;

constexpr int kPillUseType = 34;
constexpr int kPillShop = 2;
// A red that reads on the page's dark face (what is short of the cost).
constexpr const char* kRed = "[FF8080FF]";
constexpr const char* kGreen = "[53E818FF]";

// Takes a const reference so that a temporary message can be passed; it lives until the call
// returns.
template <class M>
void Send(const M& message, GameCode code) {
    MapServer::instance().Send(&message, code);
}

using FloatingText::Post;

// Accepts a number only if it runs to the end of the text: "120" gives 120, while "120x" gives 0.
// Empty or too large text makes stoll throw, which also ends as 0.
std::int64_t Int64(const std::string& text) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        return used == text.size() ? v : 0;
    } catch (...) {
        return 0;
    }
}

// Leaves the widget as it is when the goods have no table row.
void ShowGoods(Prop* widget, const MallData& goods) {
    if (!widget || !goods.m_def)
        return;
    widget->Set(PropData(goods.m_def->m_id, 1, false));
    // The quality's blue and purple are too dark to read on the page's face: the name is plain.
    if (Engine::UI::Label* name = widget->m_name.Get())
        name->set_text(std::string(goods.m_def->m_name));
    // The pills are bought with gold: the price says so.
    widget->SetSellNum(Format(GameHelpers::Language(901064), goods.m_price));
}

}  // namespace

// These listeners stay on while the tab is hidden, so its labels keep following the player;
// OnDestroy has to remove the same four.
void characterReBirth::OnCreate() {
    auto& hub = UIEM::instance();
    hub.AddEvent(UIEventEnum::MainPlayerZSLevelExpChange, this, &characterReBirth::updateLevel);
    hub.AddEvent(UIEventEnum::UpdateZSLevelUp, this, &characterReBirth::updateLevel);
    hub.AddEvent(UIEventEnum::UpdateCostTime, this, &characterReBirth::updateCostTime);
    hub.AddEvent(UIEventEnum::UpdateZsItem, this, &characterReBirth::setInfo);
    UICommonMethod::SetUiEventListenerClick(rebirthBtn.Get(),
                                            [this](Engine::SceneObject*) { rebirthBtnClick(); });
    UICommonMethod::SetUiEventListenerClick(exchangeBtn.Get(),
                                            [this](Engine::SceneObject*) { exchangeBtnClick(); });
    UICommonMethod::SetUiEventListenerClick(buyBtn1.Get(), [this](Engine::SceneObject*) { item1Click(); });
    UICommonMethod::SetUiEventListenerClick(buyBtn2.Get(), [this](Engine::SceneObject*) { item2Click(); });
}

void characterReBirth::OnDisable() {
    StopAutoUse();
}

void characterReBirth::OnDestroy() {
    auto& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::MainPlayerZSLevelExpChange, this, &characterReBirth::updateLevel);
    hub.RemoveEvent(UIEventEnum::UpdateZSLevelUp, this, &characterReBirth::updateLevel);
    hub.RemoveEvent(UIEventEnum::UpdateCostTime, this, &characterReBirth::updateCostTime);
    hub.RemoveEvent(UIEventEnum::UpdateZsItem, this, &characterReBirth::setInfo);
    StopAutoUse();
}

// Reached from both OnDisable and OnDestroy; the flag makes the second call do nothing.
void characterReBirth::StopAutoUse() {
    if (!m_autoUseOn)
        return;
    m_autoUseOn = false;
    auto& hub = UIEM::instance();
    hub.RemoveEvent(UIEventEnum::Transmigrate_SetAutoUseItemCount, this, &characterReBirth::SetAutoUseCount);
    hub.RemoveEvent(UIEventEnum::Transmigrate_AutoUseItem, this, &characterReBirth::AutoUseItem);
}

// Runs at each choice of the tab, so it may be called again while the page is already shown.
void characterReBirth::Show() {
    sceneObject()->set_active(true);
    Send(ProtoNetWorkMessage::c2gs_zs_info(), GameCode::cmd_c2gs_zs_info);
    MallManager::SendGetShop(kPillShop);
    updateLevel();
    Send(ProtoNetWorkMessage::c2gs_daily_recharge_info(), GameCode::cmd_c2gs_daily_recharge_info);
    // A count left from an earlier showing must not be spent on an item that arrives now.
    m_autoUseCount = 0;
    // The flag keeps a repeated Show from adding the two listeners twice, which would run each
    // handler twice per event.
    if (!m_autoUseOn) {
        m_autoUseOn = true;
        auto& hub = UIEM::instance();
        hub.AddEvent(UIEventEnum::Transmigrate_SetAutoUseItemCount, this, &characterReBirth::SetAutoUseCount);
        hub.AddEvent(UIEventEnum::Transmigrate_AutoUseItem, this, &characterReBirth::AutoUseItem);
    }
}

// Does not stop the auto use itself; that is left to OnDisable.
void characterReBirth::Hide() {
    sceneObject()->set_active(false);
}

// Uses the total at index 1 and not the per-level count at index 0: a limit of 10 with 3 used
// leaves 7. It only stores the result, which ExchangeLabel shows when updateLevel next runs.
void characterReBirth::updateCostTime(const std::array<std::int32_t, 2>& times) {
    lefttimes = GameHelpers::GetConstInt(static_cast<eConstDefine>(61)) - times[1];
}

// Reads a cell of "id,value" entries parted by semicolons: "6,100;7,150" gives 100 for id 6 and
// 150 for id 7. Entries with fewer than two parts or an unreadable number are skipped, and a
// repeated id keeps its last value.
std::string characterReBirth::AttributeLines(const ZhuanshengAttDef& row, std::int32_t career) {
    std::map<std::int32_t, std::int32_t> values;
    for (const std::string_view entry : SplitCell(row.m_prop, ';')) {
        const auto parts = SplitCell(entry, ',');
        std::int32_t id = 0;
        std::int32_t value = 0;
        if (parts.size() >= 2 && TableHelper::TryParseInt32(parts[0], id) &&
            TableHelper::TryParseInt32(parts[1], value))
            values[id] = value;
    }
    return AttributeLines(values, career);
}

// Each line with its word: attack, the career's defence, health, dodge and hit.
std::string characterReBirth::AttributeLines(std::map<std::int32_t, std::int32_t> values,
                                             std::int32_t career) {
    // Indexing the map adds a 0 for an id it lacks, so a missing attribute prints as 0. That is
    // why the map is taken by value and not as const.
    const auto at = [&](std::int32_t id) { return std::to_string(values[id]); };
    const auto word = [](std::int32_t id) { return GameHelpers::Language(id); };
    // Career picks the attack pair: 1 reads ids 6 and 7, 2 reads 8 and 9, and other careers read
    // 10 and 11. With 100 under id 8 and 150 under id 9, career 2 shows "100-150".
    const std::int32_t min = career == 1 ? 6 : career == 2 ? 8 : 10;
    const std::int32_t defence = career == 1 ? 12 : 13;
    return word(1011678) + at(min) + "-" + at(min + 1) + "\n" + word(defence == 12 ? 1011679 : 1011682) +
           at(defence) + "\n" + word(1011680) + at(2) + "\n" + word(304504012) + at(15) + "\n" +
           word(304504013) + at(14) + "\n";
}

// Redraws the labels from the player data and lefttimes. The two early returns leave the labels
// after them with their former text.
void characterReBirth::updateLevel() {
    const PlayerData& player = GameHelpers::playerData();
    const std::int32_t level = player.m_info.m_level;
    UICommonMethod::SetLabel(CurLevelLabel.Get(), Format(GameHelpers::Language(304504010), level));
    // The row under the current level supplies the experience for both the gain and the level
    // after an exchange.
    const PlayerExpDef* below = PlayerExpDefManagerInstance::instance().GetDataByID(StepDown(level));
    if (!below) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog, "无上一级经验，无法转生", false);
        return;
    }
    const std::int64_t exp = Int64(below->m_exp);
    // The division comes first and drops the remainder: 250000 with a constant of 3 gives 2 * 3 =
    // 6, and anything under 100000 gives 0. The 64-bit cast keeps the product out of 32-bit range
    // limits.
    const std::int64_t gain =
        exp / 100000 * static_cast<std::int64_t>(GameHelpers::GetConstInt(static_cast<eConstDefine>(101)));
    // The level drops a step when the experience held is less than the row's: 500 held against 800
    // lowers it, 800 against 800 does not. Level 81 is exempt and is shown unchanged.
    const std::int32_t after = level != 81 && player.m_info.m_exp < exp ? StepDown(level) : level;
    UICommonMethod::SetLabel(NextLevelLabel.Get(), Format(GameHelpers::Language(304504011), after));
    UICommonMethod::SetLabel(ExchangeLabel.Get(),
                             Format(GameHelpers::Language(304504003), gain,
                                    std::string(lefttimes < 1 ? kRed : kGreen) + std::to_string(lefttimes)));
    const std::int32_t zs = player.m_zsLevel;
    UICommonMethod::SetLabel(CurRLevelLabel.Get(), GameHelpers::Language(304504001) + std::to_string(zs));
    const auto& rows = ZhuanshengAttDefManagerInstance::instance();
    const ZhuanshengAttDef* cur = rows.GetDataByID(zs);
    const ZhuanshengAttDef* next = rows.GetDataByID(StepUp(zs));
    if (!next)
        return;
    const std::int32_t career = player.m_info.m_career;
    // Without a row for the current rebirth level, an empty map still gives every line, with zeros
    // as values.
    UICommonMethod::SetLabel(
        CurNumLabel.Get(),
        cur ? AttributeLines(*cur, career) : AttributeLines(std::map<std::int32_t, std::int32_t>{}, career));
    UICommonMethod::SetLabel(NextNumLabel.Get(), AttributeLines(*next, career));
    // Holding exactly the cost is green, which agrees with rebirthBtnClick, where an equal amount
    // is enough to send.
    const char* colour = player.m_zsExp < next->m_useZSExp ? kRed : kGreen;
    UICommonMethod::SetLabel(CostLabel.Get(),
                             Format(GameHelpers::Language(304504002),
                                    std::string(colour) + std::to_string(player.m_zsExp), next->m_useZSExp));
}

// Fills the two pill slots in list order from the goods of the matching use type, then redraws the
// labels. The slots hold copies, so a changed price or bought number reaches Buy only after this
// has run again.
void characterReBirth::setInfo() {
    // Emptied first, so goods no longer in the list cannot be bought from an old copy.
    itemdef1.reset();
    itemdef2.reset();
    if (const auto goods = MallManager::instance().GetMallItem(kPillShop)) {
        for (const std::shared_ptr<MallData>& one : *goods) {
            if (!one->m_def || one->m_def->m_usetype != kPillUseType)
                continue;
            if (!itemdef1) {
                itemdef1 = *one;
                ShowGoods(item1.Get(), *one);
            } else {
                itemdef2 = *one;
                ShowGoods(item2.Get(), *one);
                // Both slots are taken; further pills in the list are passed over.
                break;
            }
        }
    }
    updateLevel();
}

// Sends the request if the cost is met; otherwise it leads to a payment page or posts a text. The
// two texts match the ones posted for the server's return codes 2 and 1.
void characterReBirth::rebirthBtnClick() {
    const PlayerData& player = GameHelpers::playerData();
    const ZhuanshengAttDef* next =
        ZhuanshengAttDefManagerInstance::instance().GetDataByID(StepUp(player.m_zsLevel));
    if (!next) {
        Post(304504005);
        return;
    }
    if (player.m_zsExp >= next->m_useZSExp) {
        Send(ProtoNetWorkMessage::c2gs_zs_level_up(), GameCode::cmd_c2gs_zs_level_up);
        return;
    }
    UIManager& ui = UIManager::instance();
    const FirstPayData* first = VIPHelper::instance().FirstpayPrizeData();
    // First payment goes before the daily one, and the character window is closed before either
    // opens. With neither on offer, the text is all that is shown.
    if (first && first->prizeState != FistPayPrizeState_Type::Yet) {
        ui.CloseUI<UIMainCharacter>(ePanelShowStyle::Nomal);
        ui.OpenUI<UIFirstPay>(ePanelShowStyle::Nomal);
    } else if (DailyPayData::MyTurn) {
        ui.CloseUI<UIMainCharacter>(ePanelShowStyle::Nomal);
        ui.OpenUI<UIDailyPay>(ePanelShowStyle::Nomal);
    } else {
        Post(304504004);
    }
}

void characterReBirth::exchangeBtnClick() {
    Send(ProtoNetWorkMessage::c2gs_zs_exchange(), GameCode::cmd_c2gs_zs_exchange);
}

void characterReBirth::item1Click() {
    Buy(itemdef1, true);
}

void characterReBirth::item2Click() {
    Buy(itemdef2, false);
}

// Moves the choice mark before any check, so a click marks its pill even if nothing is bought.
void characterReBirth::Buy(const std::optional<MallData>& goods, bool first) {
    UICommonMethod::SetActive(buyBtn1Choose.Get(), first);
    UICommonMethod::SetActive(buyBtn2Choose.Get(), !first);
    // Before the shop list has come there is nothing to buy.
    if (!goods || !goods->m_def)
        return;
    if (GameHelpers::playerData().m_gold < goods->m_price) {
        UIHelper::ShowNoGold();
        return;
    }
    // A limit of 0 means no limit. With a limit of 5, the fifth purchase still goes through and
    // the sixth is refused here.
    if (goods->m_limit != 0 && goods->m_boughtNumber == goods->m_limit) {
        Post(300600001);
        return;
    }
    ProtoNetWorkMessage::c2gs_get_single_shop_item request;
    request.set_item_id(goods->m_def->m_id);
    Send(request, GameCode::cmd_c2gs_get_single_shop_item);
    // The request names only the goods; the quantity of one is left in QuickBuyController.
    QuickBuyController::needNum = 1;
}

void characterReBirth::SetAutoUseCount(std::int32_t count) {
    m_autoUseCount = count;
}

// Uses the count up on the first matching pill. With a count of 3, another kind of item leaves it
// at 3, the next listed pill is used three at a time, and a pill after that is ignored until a new
// count is set.
void characterReBirth::AutoUseItem(const std::shared_ptr<Item>& item) {
    if (!item || m_autoUseCount < 1)
        return;
    const auto& pills = MallManager::instance().XiuWeiDanItemsArr();
    if (std::find(pills.begin(), pills.end(), item->ItemID()) == pills.end())
        return;
    GameHelpers::SendUseItemMsg(*item, m_autoUseCount, 0, false);
    // Cleared after the send, since the message needs the count; left standing, it would also use
    // up the next pills to arrive.
    m_autoUseCount = 0;
}
