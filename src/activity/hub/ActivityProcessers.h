/*
 * Declares one processer class for each server message about activities, time cards, sign-in and
 * prizes. Each class passes its protobuf type and itself to ProcesserBase, names its command
 * through ID, and does its work in process(), which reads the decoded message. The classes declare
 * no fields of their own: what a message brings is stored in the managers, activities and tables
 * that process() calls. PointCardInfo stands apart as a static helper for applying a time card
 * message.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_28xxx.pb.h"

namespace NetWorkMessage {

// The server's variants, each handed to its owner.
class Processergs2c_variant_data_set
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_variant_data_set, Processergs2c_variant_data_set> {
public:
    // The command number comes from the protocol's GameCode enum, cast to int, so it follows the
    // generated protocol headers. It has to name the same message as the protobuf type given to
    // ProcesserBase above.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_variant_data_set);
    // Passes the whole message to VariantFanOut and keeps no logic of its own, so routing for a
    // variant belongs there.
    void process() override;
    // The text is written by hand and must be changed along with the class name.
    const char* ClassName() const override { return "Processergs2c_variant_data_set"; }
};

// Activities announced open or closed.
class Processergs2c_active_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_active_info, Processergs2c_active_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_active_info);
    // Hands the complete message to ActivityManager, which does all the work of applying it.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_active_info"; }
};

// The time cards the player holds.
class Processergs2c_time_card_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_time_card_info, Processergs2c_time_card_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_time_card_info);
    // Feeds two places from one message: the player data first, then the card activities through
    // PointCardInfo.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_time_card_info"; }
};

// A time card's daily gold claimed.
class Processergs2c_get_time_card_daily_gold
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_time_card_daily_gold,
                           Processergs2c_get_time_card_daily_gold> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_time_card_daily_gold);
    // On success it marks that card type's gold as received and raises the success event. On
    // failure it leaves the state alone and raises only the fail event.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_time_card_daily_gold"; }
};

// Times each exchange prize was taken.
class Processergs2c_activity_item_exchange_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_activity_item_exchange_info,
                           Processergs2c_activity_item_exchange_info> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_activity_item_exchange_info);
    // Sets the current count of each prize by its id. Prizes the message doesn't list are not
    // touched.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_activity_item_exchange_info"; }
};

// The online rewards start again.
class Processergs2c_reset_online_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reset_online_award, Processergs2c_reset_online_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reset_online_award);
    // Reads nothing from the message: its arrival alone triggers the reset.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reset_online_award"; }
};

// Today's sign-in claimed.
class Processergs2c_get_sign_in_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_sign_in_award, Processergs2c_get_sign_in_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_sign_in_award);
    // Sends SignIn_Result with true or false, and uses the order from the message only when the
    // claim succeeded.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_sign_in_award"; }
};

// A new sign-in day or month.
class Processergs2c_reset_sign_in_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_reset_sign_in_award, Processergs2c_reset_sign_in_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_reset_sign_in_award);
    // The type in the message chooses between the daily and the monthly reset, and one event then
    // covers both.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_reset_sign_in_award"; }
};

// A serial sign-in reward claimed.
class Processergs2c_continue_sign_in_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_sign_in_award,
                           Processergs2c_continue_sign_in_award> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_sign_in_award);
    // Passes the order to SIDM, then sends the same order with the event so that listeners know
    // which reward was taken.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_sign_in_award"; }
};

// A prize claim's result.
class Processergs2c_get_active_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_active_award, Processergs2c_get_active_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_active_award);
    // Takes the activity id and the prize order from the message, which together identify the
    // prize. Only code 0 changes the prize's state, and activity 38 has extra steps for its own
    // view and reminder.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_active_award"; }
};

// Prize rows defined at run time.
class Processergs2c_activity_prize
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_activity_prize, Processergs2c_activity_prize> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_activity_prize);
    // Writes into the shared prize definition table, not into a live activity. Item lists arrive
    // as structured records and are turned into the table's text form first.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_activity_prize"; }
};

// Activity rows defined at run time.
class Processergs2c_activity_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_activity_data, Processergs2c_activity_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_activity_data);
    // Writes into the shared activity definition table, one row for each record, and doesn't
    // itself open or close an activity.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_activity_data"; }
};

// The period recharge amount and taken prizes.
class Processergs2c_period_total_pay_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_period_total_pay_info,
                           Processergs2c_period_total_pay_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_period_total_pay_info);
    // Forwards the money amount and the reward flag to ActivityManager unchanged.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_period_total_pay_info"; }
};

// The period spend amount and taken prizes.
class Processergs2c_period_total_cost_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_period_total_cost_info,
                           Processergs2c_period_total_cost_info> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_period_total_cost_info);
    // The counterpart of the recharge message, with the treasure amount in place of money.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_period_total_cost_info"; }
};

// A ranking activity's prize holders and states.
class Processergs2c_rank_reward_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_rank_reward_info, Processergs2c_rank_reward_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_rank_reward_info);
    // Needs the id to belong to a ranking activity, otherwise nothing happens. Names go into the
    // prize descriptions, and number codes are turned into prize states.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_rank_reward_info"; }
};

// The time-card activities a card type belongs to.
class PointCardInfo {
public:
    // Stores the days left for each card in the message and raises PointCardChange with its type.
    // It is static and takes the message as an argument, so it needs no processer object. Cards
    // missing from the message are left as they were.
    static void Process(const ProtoNetWorkMessage::gs2c_time_card_info& msg);
};

}  // namespace NetWorkMessage
