#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <google/protobuf/message.h>

namespace DevServer {
class FrameServer;
}
namespace ProtoNetWorkMessage {
class gs2c_player_property;
class gs2c_init_task_list;
}  // namespace ProtoNetWorkMessage

// The main view's share of the world: the pushes after entry and the controls that drive the HUD.
namespace HudControls {

using Send = std::function<void(int id, const google::protobuf::Message& message)>;

// The main task the sample roles carry, and its count so far.
constexpr int kMainTask = 1001;
constexpr int kMainTaskProgress = 3;

// On entering a map: the task lists with the main task under way, and the forecasts claimed (none).
void PushAfterEntry(const Send& send);
// The same with the role's own task lists.
void PushAfterEntry(const Send& send, const ProtoNetWorkMessage::gs2c_init_task_list& tasks);

// The replies to the HUD's requests (daily recharge, achievements, player view, heroes); false for
// other ids.
bool Answer(int id, const std::string& body, const Send& send);

// A role entering the world after "entry-role <level> <hp> <max hp> <mp> <max mp> <exp>" shows
// these values in its properties (until "entry-role off").
void ShapeEntry(ProtoNetWorkMessage::gs2c_player_property& property);

// "hero-state <hero id> <state>": the hero's new state, pushed as a hero-info change.
// "level-up <level> [exp]": the player's new level as a single-property update (type 2), then
// the experience within it (type 5) when given.
// Answers nothing for commands that are not the HUD's.
std::optional<std::string> Run(const std::string& command, const std::string& target, std::istringstream& in,
                               DevServer::FrameServer& server);

}  // namespace HudControls
