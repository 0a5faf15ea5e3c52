/*
 * Carries server messages for daily goals and map activities into local state and on to the UI.
 * Goal and liveness messages go whole to DailyManager; the others look up an activity object in
 * ActivityManager, write the message's values into it and, except for the killer's name, raise a
 * UI event. Values are written before the event goes out, because listeners read them from the
 * activity object. A map message is dropped when the activity manager or the wanted activity is
 * absent.
 */
#include "activity/hub/DailyProcessers.h"

#include "activity/hub/ActivityManager.h"
#include "activity/hub/DailyActivityTypes.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/Feast.h"
#include "core/Finder.h"
#include "instance/BraveTrialsActivityData.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"

ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_all_daily_goal_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_daily_goal_info_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_get_liveness_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_activity_map_award);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_activity_map_award_update);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_enter_map_activity);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_buy_map_exp);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_contest_field_info);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_contest_killed_name);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_exp_coin_map);
ORRIN_MESSAGE_HANDLER(NetWorkMessage, Processergs2c_update_exp_coin_map);

namespace NetWorkMessage {

namespace {

// Checks HasInstance first, so a message that comes before the manager exists does not reach
// instance(). Callers must test the result for null.
template <class T>
T* Activity(eActivityType type) {
    return ActivityManager::HasInstance() ? ActivityManager::instance().GetActivityAs<T>(type) : nullptr;
}

// Serves both award messages, which differ in type but share the same accessors. The cast also
// filters: an activity not derived from DailyActivityDataBase gives null and the message is
// ignored.
template <class Message>
void MapAward(const Message& message, UIEventEnum event) {
    if (!ActivityManager::HasInstance())
        return;
    auto* activity =
        dynamic_cast<DailyActivityDataBase*>(ActivityManager::instance().GetActivity(message.activity_id()));
    if (!activity)
        return;
    for (const auto& item : message.items())
        activity->UpdateAwardNumber(item.item_id(), item.item_number());
    // Raised once after the loop, so a message with five items causes one event, not five.
    UIEM::instance().OnEvent(event, activity);
}

// The message's type picks the target: type 2 with value 7 gives the brave trials 7 and raises
// trialsEvent. A type other than 1 or 2 changes nothing.
template <class Message>
void ExpCoin(const Message& message, UIEventEnum exorcismEvent, UIEventEnum trialsEvent) {
    if (message.type() == 1) {
        if (auto* exorcism = Activity<ExorciseDemonsActivityData>(eActivityType::ExorciseDemons)) {
            exorcism->set_number(message.value());
            UIEM::instance().OnEvent(exorcismEvent, exorcism);
        }
    } else if (message.type() == 2) {
        if (auto* trials = Activity<BraveTrialsActivityData>(eActivityType::BraveTrials)) {
            trials->set_number(message.value());
            UIEM::instance().OnEvent(trialsEvent, trials);
        }
    }
}

}  // namespace

void Processergs2c_all_daily_goal_info::process() {
    DailyManager::instance().InitNetMsg(*m_ProtoObj);
}

void Processergs2c_daily_goal_info_update::process() {
    DailyManager::instance().InitNetMsg(*m_ProtoObj);
}

void Processergs2c_get_liveness_award::process() {
    DailyManager::instance().InitNetMsg(*m_ProtoObj);
}

void Processergs2c_activity_map_award::process() {
    MapAward(*m_ProtoObj, UIEventEnum::ActivityAwardOpen);
}

void Processergs2c_activity_map_award_update::process() {
    MapAward(*m_ProtoObj, UIEventEnum::ActivityAwardUpdate);
}

void Processergs2c_enter_map_activity::process() {
    FeastActivityData* feast = Activity<FeastActivityData>(eActivityType::Feast);
    if (!feast)
        return;
    // These assignments replace the totals that Feast::SetLabelRef has been adding up locally.
    feast->set_exp(m_ProtoObj->exp());
    feast->set_gold(m_ProtoObj->coin());
    feast->set_DoubleTimes(m_ProtoObj->times());
    UIEM::instance().OnEvent(UIEventEnum::FeastOpen, feast);
}

void Processergs2c_buy_map_exp::process() {
    // A non-zero code leaves the multiplier as it was and the choice window open.
    if (m_ProtoObj->ret_code() != 0)
        return;
    FeastActivityData* feast = Activity<FeastActivityData>(eActivityType::Feast);
    if (!feast)
        return;
    // Set before FeastBuy is raised: that event carries no data, and Feast::FeastBuy reads the
    // multiplier from the activity.
    feast->set_DoubleTimes(m_ProtoObj->times());
    UIEM::instance().OnEvent(UIEventEnum::FeastBuy);
    UIManager::instance().CloseUI<UIFeastRewardChoose>(ePanelShowStyle::Nomal, EUICameraType::Normal);
}

void Processergs2c_contest_field_info::process() {
    KungFuActivityData* kungFu = Activity<KungFuActivityData>(eActivityType::KungFu);
    if (!kungFu)
        return;
    kungFu->m_score = m_ProtoObj->kill_score();
    kungFu->m_killNumber = m_ProtoObj->kill_num();
    kungFu->m_ranking = m_ProtoObj->kill_rank();
    UIEM::instance().OnEvent(UIEventEnum::KungFuOpen, kungFu);
}

void Processergs2c_contest_killed_name::process() {
    if (KungFuActivityData* kungFu = Activity<KungFuActivityData>(eActivityType::KungFu))
        kungFu->name = m_ProtoObj->kill_name();
}

void Processergs2c_exp_coin_map::process() {
    ExpCoin(*m_ProtoObj, UIEventEnum::ExorciseDemonsOpen, UIEventEnum::BraveTrialsOpen);
}

void Processergs2c_update_exp_coin_map::process() {
    ExpCoin(*m_ProtoObj, UIEventEnum::ExorciseDemonsUpdate, UIEventEnum::BraveTrialsUpdate);
}

}  // namespace NetWorkMessage
