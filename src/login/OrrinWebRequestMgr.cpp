/*
 * Sends GET and form POST requests and reports each result through one of three callbacks. Both
 * entry points fill in the request's parameters, send it and hand the transfer to one shared
 * routine, which polls it once a frame until it is done or its time is up. The routine then
 * gathers the reply and picks the callback.
 */
#include "login/OrrinWebRequestMgr.h"

#include "platform/Time.h"
#include "platform/WebRequest.h"

namespace {

// Cancels a transfer still running when the routine's frame goes away.
struct CancelUnlessDone {
    std::shared_ptr<Engine::WebTransfer> transfer;
    // Runs on every way out of the routine, including its frame being destroyed while suspended; a
    // finished transfer is left alone.
    ~CancelUnlessDone() {
        if (transfer && !transfer->isDone())
            transfer->Cancel();
    }
};

// Both parameters are taken by value because the coroutine outlives the call that starts it, so
// references could dangle at the first suspension.
Engine::Routine Run(std::shared_ptr<Engine::WebTransfer> transfer, OrrinWebRequestData data) {
    CancelUnlessDone guard{transfer};
    // Unscaled time keeps the limit running when the game's time scale is slowed or set to zero.
    const float deadline = Engine::Time::unscaledTime() + OrrinWebRequestMgr::kTimeLimitSeconds;
    bool timedOut = false;
    // Polled frame by frame: GCC 12 frees a capturing awaiter temporary inside co_await twice.
    while (!transfer->isDone()) {
        if (Engine::Time::unscaledTime() >= deadline) {
            timedOut = true;
            transfer->Cancel();
            break;
        }
        co_await Engine::NextFrame{};
    }

    OrrinWebRequestResponseData response;
    response.ResponseData = transfer->bytes();
    response.ResponseTxt = transfer->text();
    response.responseCode = transfer->responseCode();
    response.request = transfer;
    // The timeout is tested first, so a cancelled request takes the error path whatever status it
    // holds. An empty callback is skipped.
    if (timedOut || transfer->isNetworkError()) {
        response.error = timedOut ? std::string("timed out") : transfer->error();
        if (data.onError)
            data.onError(response);
    } else if (response.responseCode == 200) {
        if (data.onFinishOk)
            data.onFinishOk(response);
    } else if (data.onFinishFail) {
        data.onFinishFail(response);
    }
}

int TimeLimitMs() {
    return static_cast<int>(OrrinWebRequestMgr::kTimeLimitSeconds * 1000);
}

}  // namespace

Engine::Routine OrrinWebRequestMgr::OrrinWebRequestGet(OrrinWebRequestData data) {
    Engine::WebRequestParams params;
    params.url = data.uri;
    params.timeoutMs = TimeLimitMs();
    return Run(Engine::WebRequest::Instance().Send(std::move(params)), std::move(data));
}

Engine::Routine OrrinWebRequestMgr::OrrinWebRequestPost(OrrinWebRequestData data) {
    Engine::WebRequestParams params;
    params.url = data.uri;
    params.method = Engine::WebMethod::Post;
    params.body = FormEncode(data.postData);
    params.timeoutMs = TimeLimitMs();
    return Run(Engine::WebRequest::Instance().Send(std::move(params)), std::move(data));
}

std::string OrrinWebRequestMgr::FormEncode(const std::map<std::string, std::string>& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto encode = [](std::string& out, const std::string& text) {
        // Unsigned, so bytes above 0x7F shift to an index from 0 to 15 instead of a negative one.
        for (unsigned char c : text) {
            const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                               c == '-' || c == '_' || c == '.' || c == '~';
            if (plain) {
                out.push_back(static_cast<char>(c));
            } else {
                out.push_back('%');
                // High half first: a space (0x20) becomes %20, and a two-byte UTF-8 letter becomes
                // two such groups.
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 0xF]);
            }
        }
    };
    std::string out;
    for (const auto& [key, value] : fields) {
        // Each field adds at least its '=', so an empty result here means the first field, even
        // when its key is empty. Fields follow the map's key order: {b:2, a:1} gives a=1&b=2.
        if (!out.empty())
            out.push_back('&');
        encode(out, key);
        out.push_back('=');
        encode(out, value);
    }
    return out;
}
