/*
 * Declares one handler class for each server message about daily goals, liveness and map
 * activities. Each class names its protobuf type and itself as the template arguments of
 * ProcesserBase, gives the message code as ID and overrides process(), which reads the message
 * through m_ProtoObj. The bodies stay short: they pass the data to DailyManager or to an activity
 * object and leave drawing to the panels that listen for UI events.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_31xxx.pb.h"

namespace NetWorkMessage {

// The day's counts of every daily goal.
class Processergs2c_all_daily_goal_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_all_daily_goal_info, Processergs2c_all_daily_goal_info> {
public:
    // Must be the code of the same message that the base takes as its first argument. The compiler
    // does not compare the two, so a copied class with one of them left unchanged still builds.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_all_daily_goal_info);
    void process() override;
    // A plain literal that does not follow a rename of the class; change both together.
    const char* ClassName() const override { return "Processergs2c_all_daily_goal_info"; }
};

// One daily goal's counts.
class Processergs2c_daily_goal_info_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_daily_goal_info_update,
                           Processergs2c_daily_goal_info_update> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_daily_goal_info_update);
    // Goes to the DailyManager overload for a single goal, chosen by the message's type.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_daily_goal_info_update"; }
};

// The reply to a liveness box claim.
class Processergs2c_get_liveness_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_get_liveness_award, Processergs2c_get_liveness_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_get_liveness_award);
    void process() override;
    const char* ClassName() const override { return "Processergs2c_get_liveness_award"; }
};

// The award items counted inside a map activity.
class Processergs2c_activity_map_award
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_activity_map_award, Processergs2c_activity_map_award> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_activity_map_award);
    // The activity is found by the id inside the message, so one handler serves every activity
    // derived from DailyActivityDataBase.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_activity_map_award"; }
};

// A change of those award items.
class Processergs2c_activity_map_award_update
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_activity_map_award_update,
                           Processergs2c_activity_map_award_update> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_activity_map_award_update);
    // Takes the same path as the message above; the event raised is ActivityAwardUpdate instead of
    // ActivityAwardOpen.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_activity_map_award_update"; }
};

// The feast's experience, coin and multiplier on entering an activity map.
class Processergs2c_enter_map_activity
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_enter_map_activity, Processergs2c_enter_map_activity> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_enter_map_activity);
    // Does nothing while there is no feast activity to fill.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_enter_map_activity"; }
};

// The feast multiplier bought.
class Processergs2c_buy_map_exp
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_buy_map_exp, Processergs2c_buy_map_exp> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_buy_map_exp);
    // On success the new multiplier is stored, the feast panel is told and the choice window is
    // closed, in that order.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_buy_map_exp"; }
};

// The contest field's score, kills and rank.
class Processergs2c_contest_field_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_contest_field_info, Processergs2c_contest_field_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_contest_field_info);
    // Score, kills and rank are all stored before the single KungFuOpen event.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_contest_field_info"; }
};

// Who last killed the player in the contest field.
class Processergs2c_contest_killed_name
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_contest_killed_name, Processergs2c_contest_killed_name> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_contest_killed_name);
    // Stores the name without raising an event, so a panel sees it when it next reads the
    // activity.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_contest_killed_name"; }
};

// The exorcism's (type 1) or the brave trials' (type 2) count.
class Processergs2c_exp_coin_map
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_exp_coin_map, Processergs2c_exp_coin_map> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_exp_coin_map);
    // The value goes to set_number as it came, and the open event of the chosen activity follows.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_exp_coin_map"; }
};

// A change of that count.
class Processergs2c_update_exp_coin_map
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_update_exp_coin_map, Processergs2c_update_exp_coin_map> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_update_exp_coin_map);
    // The value is handled just as in the first message, as the count itself and not as a
    // difference; the event is the update one.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_update_exp_coin_map"; }
};

}  // namespace NetWorkMessage
