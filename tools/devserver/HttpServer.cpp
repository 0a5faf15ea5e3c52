#include "HttpServer.h"

#include <httplib.h>

#include <chrono>

#include <nlohmann/json.hpp>

namespace DevServer {

namespace {

// At most 18 digits, so an accepted value fits a signed 64-bit integer. Empty text fails, as do
// signs, blanks and dots.
bool IsDecimal(const std::string& text) {
    if (text.empty() || text.size() > 18)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Rebuilds the query from the parsed parameters, which httplib keeps sorted by key and already
// decoded: "?ver=1&channel=2" is reported as "?channel=2&ver=1".
std::string Target(const httplib::Request& request) {
    std::string target = request.path;
    std::string query;
    for (const auto& [key, value] : request.params)
        query += (query.empty() ? "" : "&") + key + "=" + value;
    return query.empty() ? target : target + "?" + query;
}

}  // namespace

bool ParseListMode(const std::string& text, ListMode& mode) {
    if (text == "normal")
        mode = ListMode::Normal;
    else if (text == "maintenance")
        mode = ListMode::Maintenance;
    else if (text == "404")
        mode = ListMode::NotFound;
    else if (text == "bad")
        mode = ListMode::BadRecord;
    else
        return false;
    // On an unknown word the function has returned before this point and left `mode` as it was.
    return true;
}

HttpServer::HttpServer(Observer observer)
    : m_observer(std::move(observer)), m_server(std::make_unique<httplib::Server>()) {}

HttpServer::~HttpServer() {
    // Destroying a joinable std::thread terminates the process, and the handlers use this object
    // through `this`, so the thread has to end first.
    Stop();
}

void HttpServer::SetMaintenanceText(const std::string& text) {
    // Handlers read the text on the server's threads while a control may replace it.
    std::lock_guard<std::mutex> lock(m_textLock);
    m_maintenanceText = text.empty() ? kDefaultMaintenanceText : text;
}

std::string HttpServer::ListBody(bool secondList) const {
    // Uses the port really bound, so the links also work when Start was given port 0.
    const std::string base = "http://127.0.0.1:" + std::to_string(m_port);
    const nlohmann::json record = {
        {"code", 0},
        {"id", secondList ? "2" : "1"},
        // The name the login window shows under its logo.
        {"info", secondList ? "本地登录服（二）" : "本地登录服"},
        {"ip", "127.0.0.1"},
        // The client reads the port as text.
        {"port", std::to_string(m_loginPort)},
        {"status", "1"},
        {"bulletin", m_emptyBulletin ? std::string() : base + kNoticePath + "?type=login"},
        {"review", m_review.load()},
        {"track", m_track.load()},
        {"payurl", base + "/pay/notify.php"},
        {"paystyle", 0},
        {"ui_review", m_review.load() != 0 ? nlohmann::json{{"recent_server", "UIRecentServer_1"},
                                                            {"choice_role", "UIChoiceRole_1"},
                                                            {"ui_main", "UIMain_1"}}
                                           : nlohmann::json::object()},
    };
    return record.dump();
}

std::string HttpServer::MaintenanceBody() const {
    std::lock_guard<std::mutex> lock(m_textLock);
    return nlohmann::json{{"code", 1}, {"desc", m_maintenanceText}}.dump();
}

std::string HttpServer::NoticeBody() {
    return nlohmann::json{
        {"code", "0"}, {"title", "欢迎"}, {"content", "本地服务器已开启，祝你游戏愉快。"}, {"info", ""}}
        .dump();
}

std::string HttpServer::IpLookupBody() {
    return nlohmann::json{{"code", 0}, {"data", {{"ip", "127.0.0.1"}}}}.dump();
}

void HttpServer::Route() {
    auto list = [this](bool second) {
        return [this, second](const httplib::Request& request, httplib::Response& response) {
            // A missing parameter reads as empty text and is refused too. This check precedes the
            // silent wait, so a malformed request gets its 400 at once.
            if (!IsDecimal(request.get_param_value("ver")) ||
                !IsDecimal(request.get_param_value("channel"))) {
                response.status = 400;
                response.set_content("ver and channel must be decimal numbers\n", "text/plain");
                return;
            }
            // Polls in 20 ms steps, at most 3000 of them, so that switching the silence off or
            // stopping is noticed quickly. Afterwards the request is answered by whatever mode is
            // set by then.
            for (int waited = 0; m_silent && !m_stopping && waited < 60000; waited += 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Takes precedence over the mode. It is read once per request, so switching it off
            // does not end a body already streaming.
            if (m_endless) {
                response.set_chunked_content_provider(
                    "application/json", [this](std::size_t, httplib::DataSink& sink) {
                        static const std::string chunk(4096, ' ');
                        // Blanks are legal JSON whitespace, so the client goes on waiting for a
                        // value. Returning false ends the stream; without the m_stopping test
                        // Stop() would wait for the client to leave.
                        return !m_stopping && sink.write(chunk.data(), chunk.size());
                    });
                return;
            }
            switch (m_mode.load()) {
                case ListMode::NotFound:
                    response.status = 404;
                    response.set_content("not found\n", "text/plain");
                    return;
                case ListMode::Maintenance:
                    response.set_content(MaintenanceBody(), "application/json");
                    return;
                case ListMode::Normal:
                    response.set_content(ListBody(second), "application/json");
                    return;
                case ListMode::BadRecord: {
                    // The port glued onto the address: the client must refuse it as it reads it.
                    nlohmann::json record = nlohmann::json::parse(ListBody(second));
                    record["ip"] = "127.0.0.1:" + record["port"].get<std::string>();
                    response.set_content(record.dump(), "application/json");
                    return;
                }
            }
        };
    };
    m_server->Get(kListPath, list(false));
    m_server->Get(kSecondListPath, list(true));
    m_server->Get(kNoticePath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(NoticeBody(), "application/json");
    });
    m_server->Get(kIpLookupPath, [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("ip") != "myip") {
            response.status = 400;
            response.set_content("only ip=myip is answered\n", "text/plain");
            return;
        }
        response.set_content(IpLookupBody(), "application/json");
    });
    // Runs on the thread that served the request, so the observer is called from the server's
    // threads, not from the one that called Start.
    m_server->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        if (m_observer)
            m_observer(request.method, Target(request), response.status);
    });
}

bool HttpServer::Start(int port, int loginPort) {
    // Stored before the thread exists: ListBody reads both ports without a lock, so they must be
    // settled before the first request.
    m_loginPort = loginPort;
    // One request per connection: a kept-alive connection would hold Stop() until it times out.
    m_server->set_keep_alive_max_count(1);
    Route();
    if (port == 0) {
        m_port = m_server->bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            return false;
    } else {
        if (!m_server->bind_to_port("127.0.0.1", port))
            return false;
        m_port = port;
    }
    // Binding is done by now, so a port in use has already been reported to the caller instead of
    // failing inside the thread.
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // The socket already listens; waiting for the loop only makes an early Stop() reach it.
    for (int i = 0; i < 500 && !m_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

void HttpServer::Stop() {
    if (m_thread.joinable()) {
        // Set before stop() and join(), so that handlers in the silent wait or the endless body
        // give up. A second Stop() finds no joinable thread and does nothing.
        m_stopping = true;
        m_server->stop();
        m_thread.join();
    }
}

}  // namespace DevServer
