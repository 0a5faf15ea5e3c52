#include "HudControls.h"

#include <cstdlib>

#include "FrameServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
#include "protocol/block_21xxx.pb.h"
#include "protocol/block_28xxx.pb.h"
#include "protocol/block_320xx.pb.h"
#include "protocol/block_321xx.pb.h"

namespace HudControls {

namespace {

using ProtoNetWorkMessage::GameCode;

int Id(GameCode code) {
    return static_cast<int>(code);
}

// The property type of a level in single-property updates.
constexpr int kLevelProperty = 2;

}  // namespace

void PushAfterEntry(const Send& send) {
    ProtoNetWorkMessage::gs2c_init_task_list tasks;
    auto* main = tasks.add_accepted_list();
    main->set_task_data_id(kMainTask);
    main->mutable_progress_list()->set_cur_count(kMainTaskProgress);
    send(Id(GameCode::cmd_gs2c_init_task_list), tasks);
    const ProtoNetWorkMessage::gs2c_get_foreshow_info forecasts;
    send(Id(GameCode::cmd_gs2c_get_foreshow_info), forecasts);
}

bool Answer(int id, const std::string& body, const Send& send) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_get_foreshow_award: {
            ProtoNetWorkMessage::c2gs_get_foreshow_award claim;
            claim.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_get_foreshow_award reply;
            reply.set_ret_code(1);
            reply.set_foreshow_id(claim.foreshow_id());
            send(Id(GameCode::cmd_gs2c_get_foreshow_award), reply);
            return true;
        }
        case GameCode::cmd_c2gs_daily_recharge_info:
            send(Id(GameCode::cmd_gs2c_daily_recharge_info), ProtoNetWorkMessage::gs2c_daily_recharge_info());
            return true;
        case GameCode::cmd_c2gs_get_achieve_info:
            send(Id(GameCode::cmd_gs2c_get_achieve_info), ProtoNetWorkMessage::gs2c_get_achieve_info());
            return true;
        case GameCode::cmd_c2gs_rank_look: {
            ProtoNetWorkMessage::c2gs_rank_look look;
            look.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_rank_look reply;
            reply.set_player_id(look.player_id());
            send(Id(GameCode::cmd_gs2c_rank_look), reply);
            return true;
        }
        case GameCode::cmd_c2gs_hero_info:
            send(Id(GameCode::cmd_gs2c_hero_info), ProtoNetWorkMessage::gs2c_hero_info());
            return true;
        case GameCode::cmd_c2gs_hero_action: {
            ProtoNetWorkMessage::c2gs_hero_action action;
            action.ParseFromString(body);
            ProtoNetWorkMessage::gs2c_hero_action reply;
            reply.set_hero_data_id(action.hero_data_id());
            reply.set_code(action.code());
            send(Id(GameCode::cmd_gs2c_hero_action), reply);
            return true;
        }
        default:
            return false;
    }
}

std::optional<std::string> Run(const std::string& command, const std::string& target, std::istringstream&,
                               DevServer::FrameServer& server) {
    if (command == "level-up") {
        const int level = std::atoi(target.c_str());
        if (level <= 0)
            return "bad level-up " + target;
        ProtoNetWorkMessage::gs2c_player_single_property push;
        push.set_type(kLevelProperty);
        push.set_value(level);
        const bool sent =
            server.SendFrame(Id(GameCode::cmd_gs2c_player_single_property), push.SerializeAsString());
        return sent ? "ok level-up" : "failed level-up";
    }
    return std::nullopt;
}

}  // namespace HudControls
