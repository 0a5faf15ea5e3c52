/*
 * Handles the server's activity messages: each process() reads its decoded protobuf message from
 * m_ProtoObj and passes the contents to the object that holds the state. Depending on the message,
 * that is ActivityManager or one of its activities, SIDM for sign-in, the player data, or the
 * activity and prize definition tables. Where views or red dots need to know, the handler raises a
 * UIEM event or updates the red dot itself after the state has been changed, so listeners read the
 * new values. Messages for an activity that can't be found are mostly dropped without an event.
 */
#include "activity/hub/ActivityProcessers.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/RewardActivityTypes.h"
#include "activity/hub/SIDM.h"
#include "activity/hub/VariantFanOut.h"
#include "activity/hub/ZRedDotRewardActivityReminder.h"
#include "config/ActivityDefManager.h"
#include "config/ActivityPrizeDefManager.h"
#include "core/Finder.h"
#include "core/audio/AudioManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "ui/framework/UIEventManager.h"
#include "ui/reddot/ZRedDotMgr.h"
#include "world/player/PlayerData.h"

// One line for each processer class declared in the header. PointCardInfo is absent because it is
// a plain helper called by the time card handler, not a message class.
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_variant_data_set);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_active_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_time_card_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_time_card_daily_gold);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_activity_item_exchange_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reset_online_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_sign_in_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_reset_sign_in_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_continue_sign_in_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_active_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_activity_prize);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_activity_data);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_period_total_pay_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_period_total_cost_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_rank_reward_info);

namespace NetWorkMessage {

namespace {

using State = eActivityPrizeStateType;

ActivityManager& AM() {
    return ActivityManager::instance();
}

// The table's item-list form: ";" between items, "," between id, count, bind and sex.
std::string ItemText(const google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::activity_item>& items) {
    std::string text;
    for (const auto& item : items) {
        // Testing the text itself is enough to spot the first item, since every item adds at least
        // its three commas.
        if (!text.empty())
            text += ';';
        text += Format("{0},{1},{2},{3}", item.item_id(), item.item_num(), item.item_bind(), item.item_sex());
    }
    return text;
}

// Card types 1 and 2 share the MonthCard activity and type 3 uses YearCard. Any other type gives
// null, so callers must check the result. Because two types share one object, callers also pass
// the type on to it.
PointCardActivityDataBase* CardActivity(std::int32_t type) {
    if (type == 1 || type == 2)
        return AM().GetActivityAs<PointCardActivityDataBase>(eActivityType::MonthCard);
    if (type == 3)
        return AM().GetActivityAs<PointCardActivityDataBase>(eActivityType::YearCard);
    return nullptr;
}

}  // namespace

void Processergs2c_variant_data_set::process() {
    VariantFanOut::Dispatch(*m_ProtoObj);
}

void Processergs2c_active_info::process() {
    AM().SetActivity(*m_ProtoObj);
}

// Cards of an unknown type are skipped and the rest are still handled. The event goes out once per
// card, after that card's days left have been stored.
void PointCardInfo::Process(const ProtoNetWorkMessage::gs2c_time_card_info& msg) {
    for (const auto& card : msg.time_card_infos())
        if (PointCardActivityDataBase* activity = CardActivity(card.type())) {
            activity->SetInfo(card.type(), card.left_day());
            UIEM::instance().OnEvent(UIEventEnum::PointCardChange, card.type());
        }
}

void Processergs2c_time_card_info::process() {
    // The player data gets the message before any PointCardChange event is raised by the next
    // call.
    GameHelpers::playerData().InitMonth(*m_ProtoObj);
    PointCardInfo::Process(*m_ProtoObj);
}

void Processergs2c_get_time_card_daily_gold::process() {
    const std::int32_t type = m_ProtoObj->type();
    PointCardActivityDataBase* activity = CardActivity(type);
    // An unknown card type ends here, with neither the success nor the fail event.
    if (!activity)
        return;
    // Every code other than 0 counts as a failure here, unlike the sign-in and prize claims, which
    // only report codes 1 to 3.
    if (m_ProtoObj->ret_code() == 0) {
        activity->SetReceiveState(type, true);
        UIEM::instance().OnEvent(UIEventEnum::PointCardReceiveSuccess, type);
    } else {
        UIEM::instance().OnEvent(UIEventEnum::PointCardReceiveFail, type);
    }
}

void Processergs2c_activity_item_exchange_info::process() {
    auto* exchange = AM().GetActivityAs<ExchangeActivityData>(eActivityType::Exchange);
    // With no Exchange activity there is nowhere to keep the counts, so the message is dropped.
    if (!exchange)
        return;
    for (const auto& info : m_ProtoObj->item_exchange_infos())
        exchange->SetPrizeCurrent(info.id(), info.cnt());
}

void Processergs2c_reset_online_award::process() {
    AM().ResetOnline();
}

void Processergs2c_get_sign_in_award::process() {
    const std::int32_t code = m_ProtoObj->ret_code();
    // The sign-in is recorded before the event, so a listener that reads SIDM sees the new day.
    // Codes outside 0 to 3 change nothing and raise no event.
    if (code == 0) {
        SIDM::instance().SignInSuccess(m_ProtoObj->order());
        UIEM::instance().OnEvent(UIEventEnum::SignIn_Result, true);
        AudioPlayHelper::PlaySFX(4022);
    } else if (code >= 1 && code <= 3) {
        UIEM::instance().OnEvent(UIEventEnum::SignIn_Result, false);
    }
}

void Processergs2c_reset_sign_in_award::process() {
    const std::int32_t type = m_ProtoObj->type();
    // Type 1 resets by day and type 2 by month. Other types return early, so SignIn_Init is raised
    // only after a reset.
    if (type == 1)
        SIDM::instance().ResetByDay();
    else if (type == 2)
        SIDM::instance().ResetByMonth();
    else
        return;
    UIEM::instance().OnEvent(UIEventEnum::SignIn_Init);
}

void Processergs2c_continue_sign_in_award::process() {
    // This message is handled as a success with no result code looked at.
    SIDM::instance().SerialSignInSuccess(m_ProtoObj->order());
    UIEM::instance().OnEvent(UIEventEnum::SerialSignIn_Result, m_ProtoObj->order());
}

void Processergs2c_get_active_award::process() {
    const std::int32_t id = m_ProtoObj->id();
    const std::int32_t order = m_ProtoObj->order();
    const std::int32_t code = m_ProtoObj->ret_code();
    auto& ui = UIEM::instance();
    // The cast gives null for other kinds of activity and for a null pointer, so only a VIP
    // discount activity is told. It is told of failures too, before the code is sorted below, so
    // it gets an answer whatever the code.
    if (auto* discount = dynamic_cast<VipDiscountActivityData*>(AM().GetActivity(id)))
        discount->PurchaseAnswered(order, code == 0);
    if (code == 0) {
        // The prize must be marked as taken before the events and red dot updates that follow,
        // which may read its state.
        AM().ChangeState(id, order, State::Yet);
        ui.OnEvent(UIEventEnum::ActivityRewardReceiveSuccess, id, order);
        ui.OnEvent(UIEventEnum::OpenServerAllActivityReminder);
        if (id == 38) {
            // The event carries the next order, stopping at 7: order 2 gives 3, order 5 gives 6,
            // and orders 6 and 7 both give 7.
            ui.OnEvent(UIEventEnum::HighAwards_RefreshInfo, order <= 5 ? order + 1 : 7);
            if (auto* node = dynamic_cast<RedDot::ZRedDotHighAwardsReminder*>(
                    RedDot::ZRedDotMgr::instance().GetRedDot(RedDot::ZRedDotEnum::HighAwardsReminder)))
                node->ChangeStateReminder();
        }
        RedDot::ZRedDotMgr::instance().UpdateRedDot(RedDot::ZRedDotEnum::RewardActivityReminder);
        AudioPlayHelper::PlaySFX(4022);
    } else if (code >= 1 && code <= 3) {
        ui.OnEvent(UIEventEnum::ActivityRewardReceiveFail, id, order);
    }
}

void Processergs2c_activity_prize::process() {
    auto& table = ActivityPrizeDefManagerInstance::instance();
    for (const auto& record : m_ProtoObj->prize()) {
        // An existing row is overwritten in place and a missing one is added, so when an id
        // appears twice the later record's values win.
        ActivityPrizeDef& row = table.GetOrAddDataByID(record.id());
        row.m_condition = record.condition();
        row.m_conditionDes = std::string_view(record.condition_des());
        // An empty source list leaves the row's present source items alone, while an empty award
        // list below does replace the old awards.
        if (record.srcitems_size() > 0)
            row.m_srcItems = std::string_view(ItemText(record.srcitems()));
        row.m_awardItems = std::string_view(ItemText(record.awarditems()));
        // The three separate award columns are emptied, so a row that already existed keeps only
        // the shared award list set above.
        row.m_zhanShiAwardItems = std::string_view();
        row.m_faShiAwardItems = std::string_view();
        row.m_daoShiAwardItems = std::string_view();
        row.m_totalLimit = record.total_limit();
        row.m_totalLimitDes = record.total_limit_des();
        row.m_param1 = record.param1();
        row.m_param2 = record.param2();
    }
}

void Processergs2c_activity_data::process() {
    auto& table = ActivityDefManagerInstance::instance();
    for (const auto& record : m_ProtoObj->data()) {
        // Works as the prize table does, by adding or overwriting the row for the id. Every column
        // below is assigned without a check, so a field left unset in the record replaces the old
        // value with its protobuf default. No event is raised here.
        ActivityDef& row = table.GetOrAddDataByID(record.id());
        row.m_name = record.name();
        row.m_type = record.type();
        row.m_detailType = record.detail_type();
        row.m_order = record.order();
        row.m_alwaysShow = record.always_show();
        row.m_content = record.content();
        row.m_level = record.level();
        row.m_time = record.time();
        row.m_times = std::string_view(record.times());
        row.m_reward = std::string_view(record.reward());
        row.m_details = record.details();
        row.m_mapId = record.mapid();
        row.m_args = std::string_view(record.args());
        row.m_days = std::string_view(record.days());
    }
}

void Processergs2c_period_total_pay_info::process() {
    // Despite its name, the call takes the amount and the reward flag as input, and nothing is
    // read back from it.
    AM().GetPeriodTotalPayInfo(m_ProtoObj->money(), m_ProtoObj->reward_flag());
}

void Processergs2c_period_total_cost_info::process() {
    AM().GetPeriodTotalSpendInfo(m_ProtoObj->treasure(), m_ProtoObj->reward_flag());
}

void Processergs2c_rank_reward_info::process() {
    // The cast also filters out an id that belongs to another kind of activity.
    auto* ranking = dynamic_cast<RankingActivityDataBase*>(AM().GetActivity(m_ProtoObj->id()));
    if (!ranking)
        return;
    for (const auto& reward : m_ProtoObj->reward_list()) {
        // An empty name keeps the description the prize already has. The state below is applied
        // even when no prize data is found for the index.
        if (PrizeData* prize = ranking->GetActivityPrizeData(reward.index()); prize && !reward.name().empty())
            prize->set_des(reward.name());
        // State 0 becomes Not, 1 becomes Can, and any other value becomes Yet.
        const State state = reward.state() == 0 ? State::Not : reward.state() == 1 ? State::Can : State::Yet;
        ranking->RewardStateChange(reward.index(), state, false);
    }
    // Raised once after the loop, so listeners see the whole list updated rather than one event
    // for each reward.
    UIEM::instance().OnEvent(UIEventEnum::ActivityRewardStateChange, ranking->m_id);
}

}  // namespace NetWorkMessage
