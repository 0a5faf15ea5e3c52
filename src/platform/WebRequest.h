#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class WebMethod { Get, Post };

// What to fetch. `url` is "http://", "https://" or "file://"; nothing else is fetched.
struct WebRequestParams {
    std::string url;
    WebMethod method = WebMethod::Get;
    std::string body;                  // the bytes a POST sends (text is sent as its UTF-8 bytes)
    std::string contentType;           // of a POST's body; empty: "application/x-www-form-urlencoded"
    std::vector<std::string> headers;  // extra request headers, "Name: value"
    int timeoutMs = 0;                 // the whole transfer's time limit; 0: the setting (see WebRequest)
    // The longest reply body taken; a longer one fails the transfer. 0: the setting (see
    // WebRequest). Downloads ask for WebRequest::DownloadMaxBodyBytes().
    std::uint64_t maxBodyBytes = 0;
};

// One transfer: its progress while it runs and its result once done. Read on the main thread;
// the service fills it in during Pump().
class WebTransfer {
public:
    WebTransfer(std::string url, WebMethod method);

    const std::string& url() const { return url_; }
    WebMethod method() const { return method_; }

    // Finished, one way or the other (answered, failed or cancelled).
    bool isDone() const { return done_; }
    bool isCancelled() const { return cancelled_; }

    // The HTTP status; 0 when no HTTP answer came (a failure, or a file:// address).
    int responseCode() const { return responseCode_; }
    // Empty on success. Set when no answer came (the transfer's failure), and also for an HTTP
    // status of 400 or more ("HTTP 404 Not Found"), whose body is then an error page, not data.
    const std::string& error() const { return error_; }
    bool hasError() const { return !error_.empty(); }
    // No HTTP answer at all: refused, unreachable, timed out, cancelled, unreadable file...
    bool isNetworkError() const { return networkError_; }

    // The body as received (possibly only part of it while the transfer runs).
    const std::string& bytes() const { return body_; }
    // The body decoded as UTF-8, each invalid sequence replaced by U+FFFD.
    std::string text() const;

    std::uint64_t downloadedBytes() const { return downloaded_; }
    // The announced size of the body; 0 while unknown. Once done it is at least downloadedBytes().
    std::uint64_t totalBytes() const { return total_; }
    // downloadedBytes / totalBytes, 0 while the size is unknown; 1 once done without error.
    float progress() const;

    // Stops the transfer: it is done at once, cancelled, with the error "cancelled", and its
    // completion callback is never called. Nothing happens to a transfer already done.
    void Cancel();

private:
    friend class WebRequest;

    std::string url_;
    WebMethod method_;
    bool done_ = false;
    bool cancelled_ = false;
    bool networkError_ = false;
    int responseCode_ = 0;
    std::string error_;
    std::string body_;
    std::uint64_t downloaded_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t maxBody_ = 0;  // 0: no limit
};

// The engine's web requests. Send() starts a transfer and returns its handle at once; the
// transfer moves on only inside Pump(), which the frame loop calls once per frame on the main
// thread, and completion callbacks run there too, so a result is always delivered on the main
// thread and never inside Send(). No thread is started per request.
//
// The time limit of a transfer is its own `timeoutMs`, else the setting "webRequestTimeoutMs",
// else 10 seconds. TLS certificates and host names are always verified. A reply body longer than
// the transfer's `maxBodyBytes`, else the setting "webRequestMaxBodyBytes", else 4 MiB, fails the
// transfer (its error callback, not a success) and its bytes are dropped: a server that never
// ends its reply cannot grow the client without bound.
//
// Instance() answers the installed service (CurlWebRequest in the program, TableWebRequest in
// tests). Until one is installed it is an empty TableWebRequest: every request fails at the next
// Pump() with an error, and the first one logs a warning that no web service is installed.
// Main thread only.
class WebRequest {
public:
    using Callback = std::function<void(const WebTransfer&)>;
    static constexpr int kDefaultTimeoutMs = 10000;
    // Server lists, announcements and address look-ups are small.
    static constexpr std::uint64_t kDefaultMaxBodyBytes = 4ull << 20;
    static constexpr std::uint64_t kDefaultDownloadMaxBodyBytes = 512ull << 20;

    virtual ~WebRequest() = default;

    virtual std::shared_ptr<WebTransfer> Send(WebRequestParams params, Callback onDone = {}) = 0;
    std::shared_ptr<WebTransfer> Get(std::string url, Callback onDone = {});
    std::shared_ptr<WebTransfer> Post(std::string url, std::string body, std::string contentType = {},
                                      Callback onDone = {});

    // Moves every transfer on and delivers those that have finished, in the order they finished.
    virtual void Pump() = 0;
    // Transfers sent and not yet delivered (cancelled ones leave at the next Pump()).
    virtual std::size_t ActiveCount() const = 0;

    static WebRequest& Instance();
    static void Install(std::unique_ptr<WebRequest> service);
    // Drops the installed service (its transfers end as cancelled) and goes back to the default.
    static void Reset();

    // `requested` if positive, else the setting, else kDefaultTimeoutMs.
    static int TimeoutMs(int requested);
    // `requested` if positive, else the setting "webRequestMaxBodyBytes", else kDefaultMaxBodyBytes.
    static std::uint64_t MaxBodyBytes(std::uint64_t requested);
    // The limit of a download: the setting "webDownloadMaxBodyBytes", else
    // kDefaultDownloadMaxBodyBytes.
    static std::uint64_t DownloadMaxBodyBytes();

protected:
    // For implementations: how a transfer is filled in.
    static void SetProgress(WebTransfer& transfer, std::uint64_t downloaded, std::uint64_t total);
    static void SetMaxBody(WebTransfer& transfer, std::uint64_t maxBytes);
    // False, with nothing appended, when the bytes would take the body past its limit.
    static bool AppendBody(WebTransfer& transfer, std::string_view bytes);
    // Ends a transfer with an HTTP answer (any status) ...
    static void FinishAnswered(WebTransfer& transfer, int responseCode);
    // ... or with the failure that kept it from one.
    static void FinishFailed(WebTransfer& transfer, std::string error);
    // ... or because its body ran past the limit: the bytes are dropped.
    static void FinishTooLarge(WebTransfer& transfer);
};

// The standard reason phrase of an HTTP status ("Not Found" for 404); empty when it has none.
std::string_view HttpStatusText(int code);

}  // namespace Engine
