#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The login-server record of the server list. A key missing from the reply leaves its member at the
// default, but "ip" and a "port" of 1 to 65535 must be there; a key of the wrong JSON type makes
// the whole reply unreadable.
class ServerInfo2 {
public:
    int code = 0;
    std::string id;
    std::string info;
    std::string ip;
    std::string port;
    std::string status;
    std::string bulletin;
    int review = 0;
    int track = 0;
    std::string payurl;
    int paystyle = 0;
    std::optional<std::map<std::string, std::string>> ui_review;

    // Throws std::invalid_argument when the text is not such a record.
    static ServerInfo2 FromJson(std::string_view json);
};

// The head of every server-list reply: 0 means a login-server record follows.
struct ServerJsonHead {
    int code = 0;
    static ServerJsonHead FromJson(std::string_view json);
};

// The maintenance reply.
struct ServerInfo3 {
    int code = 0;
    std::string desc;
    static ServerInfo3 FromJson(std::string_view json);
};
