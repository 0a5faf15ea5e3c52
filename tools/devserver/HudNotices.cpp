/*
 * Turns the text controls for system notices, the notice board and loudspeaker lines into frames
 * pushed through the FrameServer, and names the client request that is taken without a reply. Run
 * checks its arguments before sending, so a "bad" answer means that no frame went out, while
 * "failed" means that SendFrame reported failure. No state is kept between calls.
 */
#include "HudNotices.h"
#include "GameCodeId.h"

#include <cstdlib>

#include "FrameServer.h"
#include "protocol/MessageId.h"
#include "protocol/block_15xxx.pb.h"
#include "protocol/block_320xx.pb.h"

namespace HudNotices {

namespace {

using ProtoNetWorkMessage::GameCode;

// What is left of the line, without its leading blank.
std::string Rest(std::istringstream& in) {
    // Reads from where the stream stands, so it must follow the extraction of the numbers before
    // the text. One blank is dropped; further leading blanks belong to the text.
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ')
        rest.erase(0, 1);
    return rest;
}

constexpr int kSystemChannel = 1;

}  // namespace

std::optional<std::string> Run(const std::string& command, const std::string& target, std::istringstream& in,
                               DevServer::FrameServer& server) {
    if (command == "notice") {
        const int type = std::atoi(target.c_str());
        int code = 0;
        if ((type != kMarquee && type != kOtherMarquee) || !(in >> code))
            return "bad notice " + target;
        ProtoNetWorkMessage::gs2c_chat_system notice;
        notice.set_display_type(type);
        notice.set_channel_id(kSystemChannel);
        notice.set_code(code);
        // "a|b" are two arguments, for a text that names two things.
        if (const std::string text = Rest(in); !text.empty())
            for (std::size_t from = 0;;) {
                // For "a|b" the first bar is at 1, giving "a"; the search resumes at 2, finds no
                // bar and takes "b" to the end. "a|" gives "a" and an empty argument, and no text
                // at all gives no arguments.
                const std::size_t bar = text.find('|', from);
                notice.add_args()->set_common_str(
                    text.substr(from, bar == std::string::npos ? bar : bar - from));
                if (bar == std::string::npos)
                    break;
                from = bar + 1;
            }
        const bool sent = server.SendFrame(Id(GameCode::cmd_gs2c_chat_system), notice.SerializeAsString());
        return sent ? "ok notice" : "failed notice";
    }
    if (command == "announce") {
        // The game server's notice board as the operator posts it: the whole list again, each
        // notice "title|content", notices apart at "||"; the target is the mark of them all.
        const int mark = std::atoi(target.c_str());
        const std::string text = Rest(in);
        // The empty target needs its own test, since atoi turns it into 0, which is a valid mark.
        if (mark < 0 || mark > 2 || target.empty())
            return "bad announce " + target;
        ProtoNetWorkMessage::gs2c_announcement board;
        // With "A|x||B|y" the first notice ends at 3 and the next starts at 5. Empty text skips
        // the loop, and the empty board is still sent.
        for (std::size_t from = 0; from < text.size();) {
            std::size_t end = text.find("||", from);
            if (end == std::string::npos)
                end = text.size();
            const std::string one = text.substr(from, end - from);
            const std::size_t bar = one.find('|');
            // One malformed notice refuses the whole board; nothing has been sent yet.
            if (bar == std::string::npos)
                return "bad announce: a notice needs a title and a text";
            auto* notice = board.add_announcement_list();
            notice->set_type(mark);
            // Split at the first bar, so later single bars stay in the content.
            notice->set_title(one.substr(0, bar));
            notice->set_content(one.substr(bar + 1));
            from = end + 2;
        }
        const bool sent = server.SendFrame(Id(GameCode::cmd_gs2c_announcement), board.SerializeAsString());
        return sent ? "ok announce" : "failed announce";
    }
    if (command == "loudspeaker") {
        const std::string text = Rest(in);
        if (target.empty() || text.empty())
            return "bad loudspeaker";
        ProtoNetWorkMessage::gs2c_chat line;
        line.set_channel_id(kLoudspeaker);
        line.set_sender_name(target);
        line.set_msg(text);
        const bool sent = server.SendFrame(Id(GameCode::cmd_gs2c_chat), line.SerializeAsString());
        return sent ? "ok loudspeaker" : "failed loudspeaker";
    }
    return std::nullopt;
}

// True tells HudControls::Answer to treat the request as done and send nothing.
bool Take(int id) {
    switch (static_cast<GameCode>(id)) {
        case GameCode::cmd_c2gs_add_friend:
            return true;
        default:
            return false;
    }
}

}  // namespace HudNotices
