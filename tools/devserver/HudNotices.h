#pragma once

#include <optional>
#include <sstream>
#include <string>

namespace DevServer {
class FrameServer;
}

// The server's notices the HUD shows: system texts for the marquees and loudspeaker lines, pushed
// by controls; and the HUD's requests that only the frame log needs to see.
namespace HudNotices {

// Display types of a system text: the main marquee and the other strip.
constexpr int kMarquee = 2;
constexpr int kOtherMarquee = 3;
// The loudspeaker's chat channel.
constexpr int kLoudspeaker = 256;

// "notice <2|3> <system string id> [text...]": a system text (15007) for the display type, the
// text its arguments, split at each "|". "announce <0|1|2> <title>|<text>[||<title>|<text>...]":
// the game server's notice board (32009), each notice with that mark (0 plain, 1 hot, 2 new), an
// empty board with no text. "loudspeaker <name> <text...>": a loudspeaker line (15002).
// Answers nothing for other commands.
std::optional<std::string> Run(const std::string& command, const std::string& target, std::istringstream& in,
                               DevServer::FrameServer& server);

// Adding a friend (22001) that the friend list has not taken is taken without an answer: the
// frame log records it. False for other ids (the team and the discount shop answer their own).
bool Take(int id);

}  // namespace HudNotices
