#include "HudControls.h"

#include <cstdlib>

#include "FrameServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_19xxx.pb.h"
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
