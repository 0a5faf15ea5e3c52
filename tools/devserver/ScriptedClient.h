/*
 * Drives a server from the outside as a game client would, over one blocking socket. Outgoing
 * messages pass from Send through SendBody, which adds the header, to SendRaw. Incoming bytes pass
 * through Pump, which gathers them in m_buffer and cuts whole frames into m_pending, from where
 * Take, Receive and Drain hand them out. ReadBytes goes round that path and reads the socket
 * itself, so it does not see bytes Pump has already read. LoginRoad and FirstRole are scripted
 * sessions on top, the second taking the result of the first.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Signs.h"
#include "protocol/Decode.h"
#include "protocol/FrameHeader.h"
#include "protocol/GameCode.h"
#include "protocol/block_10xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace DevServer {

// A client of the local servers for tests and tools: blocking frames over loopback TCP on the
// protocol's classes and the one frame-header codec. Every wait is bounded.
class ScriptedClient {
public:
    using GameCode = ProtoNetWorkMessage::GameCode;
    struct Frame {
        int id = 0;
        std::string body;
    };

    ScriptedClient() = default;
    ~ScriptedClient() { Close(); }
    // The object owns the descriptor in m_fd, and a copy would close it a second time.
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;

    // Starts with Close, so a client used again does not carry unread bytes or untaken frames of
    // the earlier connection into the new one. After a failure the object is back in its
    // unconnected state.
    bool Connect(int port) {
        Close();
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            Close();
            return false;
        }
        return true;
    }
    void Close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_buffer.clear();
        m_pending.clear();
        m_closed = false;
    }
    // Tells whether a descriptor is held. A close by the server sets m_closed and leaves m_fd as
    // it is, so this stays true until Close.
    bool connected() const { return m_fd >= 0; }

    // send may accept only part of the bytes, so the loop goes on from the first unsent one. An
    // empty string on an open socket counts as sent.
    bool SendRaw(const std::string& bytes) {
        std::size_t sent = 0;
        while (m_fd >= 0 && sent < bytes.size()) {
            // With MSG_NOSIGNAL a connection gone at the other end gives an error here and no
            // SIGPIPE, which would end the process by default.
            const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return m_fd >= 0;
    }
    bool SendBody(int id, const std::string& body) {
        std::string frame(ProtoNetWorkMessage::FrameHeader::kSize + body.size(), '\0');
        if (!ProtoNetWorkMessage::FrameHeader::Write(reinterpret_cast<std::uint8_t*>(frame.data()), id,
                                                     body.size()))
            return false;
        std::memcpy(frame.data() + ProtoNetWorkMessage::FrameHeader::kSize, body.data(), body.size());
        return SendRaw(frame);
    }
    template <class M>
    bool Send(GameCode code, const M& message) {
        return SendBody(static_cast<int>(code), message.SerializeAsString());
    }

    // The first frame with this id not yet taken, waiting up to timeoutMs; frames of other ids
    // stay for later waits.
    std::optional<Frame> Take(int id, int timeoutMs = 3000) {
        // The end is fixed once, so frames of other ids that keep coming do not lengthen the wait.
        // The steady clock is not moved by changes of the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            // The stored frames are searched before the time is checked, so a frame already cut is
            // returned even with a timeout of 0. The search starts at the oldest, which keeps
            // frames of one id in order of arrival.
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (it->id == id) {
                    Frame f = std::move(*it);
                    m_pending.erase(it);
                    return f;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0 || !Pump(static_cast<int>(left)))
                return std::nullopt;
        }
    }
    template <class M>
    bool Receive(GameCode code, M& message, int timeoutMs = 3000) {
        // The frame is used up even when its body does not decode.
        const auto frame = Take(static_cast<int>(code), timeoutMs);
        return frame && ProtoNetWorkMessage::Decode(message, frame->body.data(), frame->body.size());
    }
    // Frames read for up to timeoutMs, untaken ones included.
    std::vector<Frame> Drain(int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0 || !Pump(static_cast<int>(left)))
                break;
        }
        std::vector<Frame> out(m_pending.begin(), m_pending.end());
        m_pending.clear();
        return out;
    }
    // Up to `count` bytes as they come, unframed (for the hostile controls), until the count,
    // the close or timeoutMs.
    std::string ReadBytes(std::size_t count, int timeoutMs) {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_fd >= 0 && out.size() < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            pollfd p{m_fd, POLLIN, 0};
            // poll takes a negative timeout as no limit, so the time left is tested before the
            // call.
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            char chunk[65536];
            // The request is cut to what is still missing: for a count of 70000 with 65536 bytes
            // read, the next recv asks for 4464.
            const ssize_t n = ::recv(m_fd, chunk, std::min(sizeof chunk, count - out.size()), 0);
            if (n <= 0) {
                m_closed = true;
                break;
            }
            out.append(chunk, static_cast<std::size_t>(n));
        }
        return out;
    }
    bool closed() const { return m_closed; }

    // True once the server has closed the connection (within timeoutMs).
    bool ClosedByServer(int timeoutMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_fd >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0)
                return false;
            // Pump gives false for a timeout as well, so m_closed decides. Data sent before the
            // close has to be read first; its frames go to m_pending and can still be taken.
            if (!Pump(static_cast<int>(left)) && m_fd >= 0 && m_closed)
                return true;
        }
        return m_closed;
    }

    // The login road up to the server choice: account login (created on first use), server list
    // and choice. The answers, for the game login.
    struct Choice {
        std::int64_t userId = 0;
        int result = 0;     // of the account login
        // retCode leaves -99 only when the choice is answered, which marks a road that ended
        // early. result cannot show that, since it starts at 0, the value LoginRoad goes on with.
        int retCode = -99;  // of the choice
        std::string sign;
        int port = 0;
    };
    static Choice LoginRoad(int loginPort, const std::string& account, const std::string& password,
                            int serverId = 1) {
        Choice choice;
        ScriptedClient login;
        if (!login.Connect(loginPort))
            return choice;
        ProtoNetWorkMessage::c2ls_login_test request;
        request.set_account(account);
        request.set_sign(PasswordSign(password));
        login.Send(GameCode::CMD_C2LS_Login_Test, request);
        ProtoNetWorkMessage::ls2c_login_ret reply;
        if (!login.Receive(GameCode::CMD_LS2C_Login_Ret, reply))
            return choice;
        choice.result = reply.result();
        choice.userId = reply.user_id();
        if (reply.result() != 0)
            return choice;
        ProtoNetWorkMessage::c2ls_request_sel_gameserver select;
        select.set_server_id(serverId);
        login.Send(GameCode::CMD_C2LS_RequestSelGameServer, select);
        ProtoNetWorkMessage::ls2c_sel_gameserver_ret chosen;
        if (!login.Receive(GameCode::CMD_LS2C_SelGameServer_Ret, chosen))
            return choice;
        choice.retCode = chosen.ret_code();
        choice.sign = chosen.sign();
        choice.port = chosen.port();
        return choice;
    }

    // After the login road: the game login with the choice's sign, then the account's first role,
    // created with the given name, career and sex when it has none. 0 when any step fails.
    static std::int64_t FirstRole(int gamePort, const Choice& choice, const std::string& name, int career = 1,
                                  int sex = 1) {
        ScriptedClient game;
        if (!game.Connect(gamePort))
            return 0;
        ProtoNetWorkMessage::c2gs_login request;
        request.set_account_id(choice.userId);
        request.set_sign(choice.sign);
        game.Send(GameCode::cmd_c2gs_login, request);
        ProtoNetWorkMessage::gs2c_login_ret roles;
        if (!game.Receive(GameCode::cmd_gs2c_login_ret, roles) || roles.ret_code() != 0)
            return 0;
        // An account that has roles gets the first one listed, and name, career and sex go unused.
        if (roles.player_list_size() > 0)
            return roles.player_list(0).player_id();
        ProtoNetWorkMessage::c2gs_create_player create;
        create.set_name(name);
        create.set_career(career);
        create.set_sex(sex);
        game.Send(GameCode::cmd_c2gs_create_player, create);
        ProtoNetWorkMessage::gs2c_create_player_ret created;
        if (!game.Receive(GameCode::cmd_gs2c_create_player_ret, created))
            return 0;
        return created.player().player_id();
    }

private:
    // Reads once (waiting up to timeoutMs) and cuts what came into frames; false on timeout or close.
    bool Pump(int timeoutMs) {
        if (m_fd < 0)
            return false;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        char chunk[65536];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            m_closed = true;
            return false;
        }
        // TCP keeps no message borders: one read may bring half a frame or several, so the bytes
        // join what the last read left over.
        m_buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t p0 = 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_buffer.data());
        while (m_buffer.size() - p0 >= ProtoNetWorkMessage::FrameHeader::kSize) {
            const int total = ProtoNetWorkMessage::FrameHeader::ReadTotal(bytes + p0);
            // total counts the header too. A smaller value would make the body length wrap round
            // and the next header could not be found, so the rest of the buffer is dropped. Frames
            // cut before it stay in m_pending.
            if (total < static_cast<int>(ProtoNetWorkMessage::FrameHeader::kSize)) {
                m_broken = true;
                m_buffer.clear();
                return false;
            }
            // An unfinished frame waits for the next read: with a total of 100 and 60 bytes here,
            // the loop stops and the other 40 complete it later.
            if (m_buffer.size() - p0 < static_cast<std::size_t>(total))
                break;
            m_pending.push_back(
                {ProtoNetWorkMessage::FrameHeader::ReadId(bytes + p0),
                 m_buffer.substr(p0 + ProtoNetWorkMessage::FrameHeader::kSize,
                                 static_cast<std::size_t>(total) - ProtoNetWorkMessage::FrameHeader::kSize)});
            p0 += static_cast<std::size_t>(total);
        }
        // The cut frames are removed in one go after the loop, because bytes and p0 refer to the
        // buffer as it stood.
        m_buffer.erase(0, p0);
        // True means that bytes came, perhaps without completing a frame, which is why the callers
        // loop.
        return true;
    }

    int m_fd = -1;
    bool m_closed = false;
    bool m_broken = false;
    std::string m_buffer;
    std::deque<Frame> m_pending;
};

}  // namespace DevServer
