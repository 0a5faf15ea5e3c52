/*
 * Keeps the state of web transfers and the rules that services share: limits, timeouts, body
 * growth and how a transfer ends. Get and Post fill a WebRequestParams and pass it to the virtual
 * Send of the installed service. A service then reports through the static helpers here, ending
 * with one of the Finish methods. The first ending wins, Cancel included, because done_ blocks
 * later ones from changing the outcome.
 */
#include "platform/WebRequest.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/TableWebRequest.h"

namespace Engine {
namespace {

constexpr std::string_view kTimeoutSetting = "webRequestTimeoutMs";
constexpr std::string_view kMaxBodySetting = "webRequestMaxBodyBytes";
constexpr std::string_view kDownloadMaxBodySetting = "webDownloadMaxBodyBytes";

// Zero, negative and unset values all give the fallback. The test comes before the cast, since -1
// as an unsigned number would be a huge limit.
std::uint64_t PositiveSetting(std::string_view key, std::uint64_t fallback) {
    const auto configured = Settings::GetInt(key, 0);
    return configured > 0 ? static_cast<std::uint64_t>(configured) : fallback;
}
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The service answered before the program installs one: every request fails, and the first
// says why in the log.
class UninstalledWebRequest : public TableWebRequest {
public:
    std::shared_ptr<WebTransfer> Send(WebRequestParams params, Callback onDone) override {
        // The url is read for the warning before params is moved into the base call. One warning
        // per instance keeps a busy program from flooding the log.
        if (!warned_) {
            warned_ = true;
            Log::Warning("WebRequest: no web service is installed; \"" + params.url +
                         "\" and every later request fail");
        }
        return TableWebRequest::Send(std::move(params), std::move(onDone));
    }

private:
    bool warned_ = false;
};

std::unique_ptr<WebRequest>& Slot() {
    static std::unique_ptr<WebRequest> slot;
    return slot;
}

}  // namespace

WebTransfer::WebTransfer(std::string url, WebMethod method) : url_(std::move(url)), method_(method) {}

// Returns the body as valid UTF-8: well-formed sequences are copied and each malformed one becomes
// a single replacement mark. body_ itself is left as received.
std::string WebTransfer::text() const {
    const auto* s = reinterpret_cast<const unsigned char*>(body_.data());
    const std::size_t n = body_.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        // The lead byte's high bits give the sequence length and its low bits start the code.
        // least is the smallest code that needs that length. A stray continuation byte or an
        // invalid lead matches no case and leaves length at 0.
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        std::size_t taken = 1;
        // Each continuation byte adds six bits: 0xC3 0xA9 starts with 3 and becomes 3 * 64 + 41 =
        // 233. The loop stops at the end of the body or at the first byte that is not a
        // continuation.
        while (length != 0 && taken < length && i + taken < n && (s[i + taken] & 0xC0) == 0x80) {
            code = (code << 6) | (s[i + taken] & 0x3F);
            ++taken;
        }
        // Refuses cut-off sequences, codes written longer than needed (0xC0 0x80 gives 0, below
        // 0x80), surrogates and codes past the Unicode range.
        const bool valid = length != 0 && taken == length && code >= least && code <= 0x10FFFF &&
                           !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.append(body_, i, taken);
        } else {
            out.append(kReplacement);
        }
        // Steps over just the bytes that were taken, so the byte that broke a sequence is read
        // again as a lead: in 0xE2 0x82 'A' the first two become one mark and the 'A' survives.
        i += taken;
    }
    return out;
}

float WebTransfer::progress() const {
    // A clean finish is 1 even if the total was never known. A failed transfer falls through and
    // shows how far it got.
    if (done_ && error_.empty())
        return 1.0f;
    if (total_ == 0)
        return 0.0f;
    // The cap keeps the result within 1 when more bytes arrive than were announced.
    return static_cast<float>(static_cast<double>(std::min(downloaded_, total_)) /
                              static_cast<double>(total_));
}

// Only marks the transfer as ended. A reply that comes in afterwards meets done_ in the Finish
// methods and cannot turn it into a success.
void WebTransfer::Cancel() {
    if (done_)
        return;
    done_ = true;
    cancelled_ = true;
    networkError_ = true;
    error_ = "cancelled";
}

// Leaves method and the other parameters at their defaults.
std::shared_ptr<WebTransfer> WebRequest::Get(std::string url, Callback onDone) {
    WebRequestParams params;
    params.url = std::move(url);
    return Send(std::move(params), std::move(onDone));
}

std::shared_ptr<WebTransfer> WebRequest::Post(std::string url, std::string body, std::string contentType,
                                              Callback onDone) {
    WebRequestParams params;
    params.url = std::move(url);
    params.method = WebMethod::Post;
    params.body = std::move(body);
    params.contentType = std::move(contentType);
    return Send(std::move(params), std::move(onDone));
}

// Creates the failing service on first use, so callers get a valid reference before anything is
// installed.
WebRequest& WebRequest::Instance() {
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<UninstalledWebRequest>();
    return *slot;
}

void WebRequest::Install(std::unique_ptr<WebRequest> service) {
    // Destroys the previous service, so references from Instance() end here. Installing null acts
    // like Reset: the next Instance() makes a fresh fallback.
    Slot() = std::move(service);
}

void WebRequest::Reset() {
    Slot().reset();
}

// A positive request wins as it is. The setting must lie between 1 and 86,400,000 ms (one day), or
// the default is used; that bound also makes the cast to int lossless.
int WebRequest::TimeoutMs(int requested) {
    if (requested > 0)
        return requested;
    auto configured = Settings::GetInt(kTimeoutSetting, kDefaultTimeoutMs);
    if (configured <= 0 || configured > 24 * 60 * 60 * 1000)
        return kDefaultTimeoutMs;
    return static_cast<int>(configured);
}

void WebRequest::SetProgress(WebTransfer& transfer, std::uint64_t downloaded, std::uint64_t total) {
    transfer.downloaded_ = downloaded;
    transfer.total_ = total;
}

std::uint64_t WebRequest::MaxBodyBytes(std::uint64_t requested) {
    return requested > 0 ? requested : PositiveSetting(kMaxBodySetting, kDefaultMaxBodyBytes);
}

std::uint64_t WebRequest::DownloadMaxBodyBytes() {
    return PositiveSetting(kDownloadMaxBodySetting, kDefaultDownloadMaxBodyBytes);
}

void WebRequest::SetMaxBody(WebTransfer& transfer, std::uint64_t maxBytes) {
    transfer.maxBody_ = maxBytes;
}

bool WebRequest::AppendBody(WebTransfer& transfer, std::string_view bytes) {
    // A limit of 0 means none. With a limit of 100 and 60 bytes held, 40 more fit, but 41 are
    // refused whole and the body stays as it was.
    if (transfer.maxBody_ > 0 && transfer.body_.size() + bytes.size() > transfer.maxBody_)
        return false;
    transfer.body_.append(bytes);
    transfer.downloaded_ = transfer.body_.size();
    return true;
}

void WebRequest::FinishTooLarge(WebTransfer& transfer) {
    // Drops the partial reply and asks for its memory back, as it may be close to the limit in
    // size.
    transfer.body_.clear();
    transfer.body_.shrink_to_fit();
    FinishFailed(transfer, "reply larger than " + std::to_string(transfer.maxBody_) + " bytes: \"" +
                               transfer.url_ + "\"");
}

// Any reply from the server ends here, error codes too. A 404 sets error_ to "HTTP 404 Not Found"
// but leaves networkError_ alone, so callers can tell a refusal from a lost connection. A code
// without a known text gives just the number.
void WebRequest::FinishAnswered(WebTransfer& transfer, int responseCode) {
    if (transfer.done_)
        return;
    transfer.done_ = true;
    transfer.responseCode_ = responseCode;
    transfer.downloaded_ = transfer.body_.size();
    // Raises a missing or too small total to what really arrived.
    transfer.total_ = std::max(transfer.total_, transfer.downloaded_);
    if (responseCode >= 400) {
        transfer.error_ = "HTTP " + std::to_string(responseCode);
        auto reason = HttpStatusText(responseCode);
        if (!reason.empty())
            transfer.error_ += " " + std::string(reason);
    }
}

void WebRequest::FinishFailed(WebTransfer& transfer, std::string error) {
    if (transfer.done_)
        return;
    transfer.done_ = true;
    transfer.networkError_ = true;
    transfer.responseCode_ = 0;
    // The text must not be empty, since progress() takes a finished transfer with an empty error_
    // as a success.
    transfer.error_ = error.empty() ? "the request failed" : std::move(error);
}

// Codes outside the list give an empty view, which FinishAnswered checks for. The views point at
// string literals, so they may be kept for any length of time.
std::string_view HttpStatusText(int code) {
    switch (code) {
        case 100:
            return "Continue";
        case 101:
            return "Switching Protocols";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 203:
            return "Non-Authoritative Information";
        case 204:
            return "No Content";
        case 205:
            return "Reset Content";
        case 206:
            return "Partial Content";
        case 300:
            return "Multiple Choices";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 305:
            return "Use Proxy";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 421:
            return "Misdirected Request";
        case 422:
            return "Unprocessable Entity";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 451:
            return "Unavailable For Legal Reasons";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        case 511:
            return "Network Authentication Required";
        default:
            return {};
    }
}

}  // namespace Engine
