/*
 * Declares one handler type for each reply the features here receive. Each type passes its
 * protobuf message and itself to ProcesserBase, gives the message number as ID and does its work
 * in process(). None of them adds a data member, so whatever must outlast a reply lives in the
 * managers. The message argument, the ID and the ORRIN_MESSAGE_HANDLER line in the .cpp have to
 * name the same reply.
 */
#pragma once

#include "net/ProcesserBase.h"
#include "protocol/MessageId.h"
#include "protocol/block_27xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace NetWorkMessage {

// The open-server competitions and their window.
class Processergs2c_openserver_activity
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_openserver_activity, Processergs2c_openserver_activity> {
public:
    // The enum value must belong to the message given as the first template argument. Nothing in
    // the class itself compares the two, so take care when copying a class.
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_openserver_activity);
    // The whole message goes to ServerCompletitionManager, which the open-server window then reads
    // when it builds its list.
    void process() override;
    // The name is written out by hand, so renaming the class means changing this text too.
    const char* ClassName() const override { return "Processergs2c_openserver_activity"; }
};

// The reply to a competition claim.
class Processergs2c_complete_server_competition
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_complete_server_competition,
                           Processergs2c_complete_server_competition> {
public:
    static constexpr int ID =
        static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_complete_server_competition);
    // Passes on the return code alone, so the manager learns from this call how the claim went but
    // not which competition it was for.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_complete_server_competition"; }
};

// The special bundles.
class Processergs2c_require_bundle_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_require_bundle_data, Processergs2c_require_bundle_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_require_bundle_data);
    // Fills the manager's list and then raises BundleUpdateDone.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_require_bundle_data"; }
};

// The reply to a bundle purchase.
class Processergs2c_purchase_bundle
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_purchase_bundle, Processergs2c_purchase_bundle> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_purchase_bundle);
    // Success updates the manager before the player is told; a shortage of currency only shows a
    // text.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_purchase_bundle"; }
};

// The continuous-recharge rewards.
class Processergs2c_continue_pay_config
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_pay_config, Processergs2c_continue_pay_config> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_pay_config);
    // The configuration and the player's progress arrive as separate messages. This one goes to
    // AddServerConfig.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_pay_config"; }
};

// The continuous-recharge days reached.
class Processergs2c_continue_pay_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_pay_info, Processergs2c_continue_pay_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_pay_info);
    // The progress half goes to AddServerData on the same manager and does not touch the
    // configuration itself.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_pay_info"; }
};

// The reply to a continuous-recharge claim.
class Processergs2c_continue_pay_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_pay_reward, Processergs2c_continue_pay_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_pay_reward);
    // The day in the reply is used only when the code is 0, so a refused claim leaves the manager
    // as it was.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_pay_reward"; }
};

// The continuous-spend days and return percentage.
class Processergs2c_continue_cost_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_cost_info, Processergs2c_continue_cost_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_cost_info);
    // Spending has its own manager, LianXuXiaoFeiMgr, apart from the one that serves recharge.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_cost_info"; }
};

// The reply to the continuous-spend claim.
class Processergs2c_continue_cost_reward
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_continue_cost_reward,
                           Processergs2c_continue_cost_reward> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_continue_cost_reward);
    // No return code is tested here: RefreshLianXiao gets the full message for failed claims as
    // well.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_continue_cost_reward"; }
};

// The merge-server configuration.
class Processergs2c_merge_activity_config
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_activity_config,
                           Processergs2c_merge_activity_config> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_activity_config);
    // Hands the message to MergeActivityMgr as it came, without raising an event itself.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_activity_config"; }
};

// The player's place in a merge competition.
class Processergs2c_merge_compare_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_compare_info, Processergs2c_merge_compare_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_compare_info);
    // The rank goes out with the event and this handler stores no copy, so a view that is not
    // listening at that moment does not get it from here.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_compare_info"; }
};

// The leaders of a merge competition.
class Processergs2c_merge_compare_rank
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_compare_rank, Processergs2c_merge_compare_rank> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_compare_rank);
    // Like the info reply, it relies on the manager's pending types to tell which competition the
    // list is for, so each request must have left its type there.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_compare_rank"; }
};

// The merge-shop purchase counts.
class Processergs2c_merge_shop_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_shop_info, Processergs2c_merge_shop_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_shop_info);
    // The counts are kept by the manager, unlike the purchase reply below, which goes straight to
    // listeners.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_shop_info"; }
};

// The reply to a merge-shop purchase.
class Processergs2c_merge_shop_buy
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_shop_buy, Processergs2c_merge_shop_buy> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_shop_buy);
    // Sends the item's id with the code, so a listener can tell which purchase succeeded or
    // failed.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_shop_buy"; }
};

// The merge rebate total and the tiers taken.
class Processergs2c_merge_pay_info
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_pay_info, Processergs2c_merge_pay_info> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_pay_info);
    // Total and tiers go to the manager in one call.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_pay_info"; }
};

// The reply to a merge rebate claim.
class Processergs2c_merge_pay_get
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_merge_pay_get, Processergs2c_merge_pay_get> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_merge_pay_get);
    // Works as the merge-shop purchase reply does: id and code go to the listeners for every
    // result, and no manager is updated here.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_merge_pay_get"; }
};

// The discount shop.
class Processergs2c_server_shop_data
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_shop_data, Processergs2c_server_shop_data> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_shop_data);
    // Doubles as the switch for the shop, since the open field decides whether the rest of the
    // message is read.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_server_shop_data"; }
};

// The reply to a discount-shop purchase.
class Processergs2c_server_shop_buy
    : public ProcesserBase<ProtoNetWorkMessage::gs2c_server_shop_buy, Processergs2c_server_shop_buy> {
public:
    static constexpr int ID = static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_gs2c_server_shop_buy);
    // Updates the bought row and uses what comes back for the tracking event, which needs the
    // row's description and price. If no row is returned, nothing is tracked.
    void process() override;
    const char* ClassName() const override { return "Processergs2c_server_shop_buy"; }
};

}  // namespace NetWorkMessage
