#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace DevServer {

// How the server-list endpoints answer.
enum class ListMode {
    Normal,       // the login-server record of the local login server
    Maintenance,  // a non-zero code with the maintenance text
    NotFound,     // HTTP 404
    BadRecord,    // code 0 with a login-server address the client must refuse
};

// Parses "normal", "maintenance", "404" or "bad"; false on anything else.
bool ParseListMode(const std::string& text, ListMode& mode);

// The HTTP half on 127.0.0.1: the two server lists, the announcement the list's record points at
// and the public-address lookup. Each answered request is told to the observer as
// (method, path with query, status).
class HttpServer {
public:
    using Observer = std::function<void(const std::string& method, const std::string& target, int status)>;

    static constexpr const char* kListPath = "/world/worldInfo.php";
    static constexpr const char* kSecondListPath = "/world/world_yule.php";
    static constexpr const char* kNoticePath = "/world/notice.php";
    static constexpr const char* kIpLookupPath = "/service/getIpInfo.php";
    static constexpr const char* kDefaultMaintenanceText =
        "The servers are under maintenance. Please come back later.";

    explicit HttpServer(Observer observer);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Port 0 takes any free port. The record names `loginPort` as its login server. False when
    // the port cannot be had.
    bool Start(int port, int loginPort);
    void Stop();
    int port() const { return m_port; }

    void SetListMode(ListMode mode) { m_mode = mode; }
    ListMode listMode() const { return m_mode; }
    // An empty text keeps the default.
    void SetMaintenanceText(const std::string& text);
    // The record's announcement URL left empty, so that a headless run does not wait for the notice.
    void SetEmptyBulletin(bool empty) { m_emptyBulletin = empty; }
    // The record's store-review and analytics switches.
    void SetReview(int review) { m_review = review; }
    void SetTrack(int track) { m_track = track; }
    // While on, the server lists answer 200 with a body that never ends (until the client gives
    // up or the server stops).
    void SetEndlessList(bool on) { m_endless = on; }
    // While on, the server lists take the request and answer nothing (for 60 s at most, or until
    // turned off or the server stops), as a stalled list server does.
    void SetSilentList(bool on) { m_silent = on; }

    // The bodies, for the handlers and the tests of this program.
    std::string ListBody(bool secondList) const;
    std::string MaintenanceBody() const;
    static std::string NoticeBody();
    static std::string IpLookupBody();

private:
    void Route();

    Observer m_observer;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    int m_loginPort = 0;
    std::atomic<ListMode> m_mode{ListMode::Normal};
    std::atomic<bool> m_emptyBulletin{false};
    std::atomic<int> m_review{0};
    std::atomic<int> m_track{0};
    std::atomic<bool> m_endless{false};
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_textLock;
    std::string m_maintenanceText = kDefaultMaintenanceText;
};

}  // namespace DevServer
