#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace DevServer {

// The decoded fields of a message as JSON: the fields that are set, by their proto names; text
// (the protocol's bytes fields) as text, with invalid UTF-8 replaced. Signs and keys are written
// as "(hidden)".
nlohmann::json MessageFields(const google::protobuf::Message& message);

// The message class of an id, or empty.
std::string MessageName(int id);

// False (with the reason) when the id names a message class and the body is not one; a body of
// an id without a class is not judged.
bool BodyDecodes(int id, const std::string& body, std::string* error);

// One JSON line per frame received and sent:
//   {"ms":..., "server":"game", "dir":"recv", "conn":2, "id":25003, "name":"c2gs_create_player",
//    "size":17, "fields":{"name":"Aldric","career":1,"sex":1}}
// A body that does not decode carries "error" instead of "fields"; connection events carry
// "dir" "open", "close" or "fault" with a "reason". Lines also go to the listener, when set.
class FrameLog {
public:
    using Listener = std::function<void(const std::string& line)>;

    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Appends to the file; false when it cannot be opened.
    bool Open(const std::string& path);
    void SetListener(Listener listener);

    void Frame(const std::string& server, const std::string& dir, int conn, int id, const std::string& body);
    void Event(const std::string& server, const std::string& dir, int conn, const std::string& reason);
    // The one line for a burst sent as raw bytes (the hostile controls).
    void Raw(const std::string& server, int conn, const std::string& what, std::size_t size);

    // The server's clock, in ms since 1970: the real one, or one sped `rate` times from the
    // moment SetClockRate is called (a test run that speeds the client alike).
    static std::int64_t NowMs();
    static void SetClockRate(double rate);
    static double ClockRate();

private:
    void Write(const nlohmann::json& line);

    std::mutex m_lock;
    std::FILE* m_file = nullptr;
    Listener m_listener;
    // A file or a listener is set: with neither, a frame costs no lock (two threads send
    // thousands a second, and would queue on it for nothing).
    std::atomic<bool> m_on{false};
};

}  // namespace DevServer
