#include "platform/CurlWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace Engine {
namespace {

constexpr const char* kDefaultContentType = "application/x-www-form-urlencoded";

// What the service calls in libcurl. The program does not link it: the installed library is opened
// at the first request, so that a start loads neither it nor what it builds on (TLS, name look-ups,
// compression) before anything is fetched.
struct CurlCalls {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

// libcurl's calls, loaded and set up once; null (with the reason logged once, on the first call
// that asks for it to be told) when it cannot be.
const CurlCalls* Curl(std::string& error, bool tell = true) {
    static const struct Loaded {
        CurlCalls calls{};
        std::string error;
        Loaded() {
            static SharedLibrary lib("libcurl.so.4");
            bool bound = lib.Bind(calls.global_init, "curl_global_init");
            bound = lib.Bind(calls.multi_init, "curl_multi_init") && bound;
            bound = lib.Bind(calls.multi_cleanup, "curl_multi_cleanup") && bound;
            bound = lib.Bind(calls.multi_add_handle, "curl_multi_add_handle") && bound;
            bound = lib.Bind(calls.multi_remove_handle, "curl_multi_remove_handle") && bound;
            bound = lib.Bind(calls.multi_perform, "curl_multi_perform") && bound;
            bound = lib.Bind(calls.multi_info_read, "curl_multi_info_read") && bound;
            bound = lib.Bind(calls.easy_init, "curl_easy_init") && bound;
            bound = lib.Bind(calls.easy_setopt, "curl_easy_setopt") && bound;
            bound = lib.Bind(calls.easy_getinfo, "curl_easy_getinfo") && bound;
            bound = lib.Bind(calls.easy_cleanup, "curl_easy_cleanup") && bound;
            bound = lib.Bind(calls.easy_strerror, "curl_easy_strerror") && bound;
            bound = lib.Bind(calls.slist_append, "curl_slist_append") && bound;
            bound = lib.Bind(calls.slist_free_all, "curl_slist_free_all") && bound;
            if (!bound)
                error = lib.error();
            else if (calls.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
                error = "libcurl could not set itself up";
        }
    } loaded;
    static bool told = false;
    if (tell && !told && !loaded.error.empty()) {
        told = true;
        Log::Error("nothing can be fetched: " + loaded.error);
    }
    error = loaded.error;
    return error.empty() ? &loaded.calls : nullptr;
}

std::string LowerScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos)
        return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct CurlWebRequest::Impl {
    struct Active {
        std::shared_ptr<WebTransfer> transfer;
        Callback onDone;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string failure;  // refused before it started; delivered at the next pump
        // Why the transfer was stopped for its body: past its limit, or its sink refused a piece.
        BodyTaken refused = BodyTaken::Yes;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    const CurlCalls* curl = nullptr;
    std::thread opener;  // of OpenAhead; joined before the first request
    CURLM* multi = nullptr;
    bool started = false;
    std::string startError;
    std::vector<std::unique_ptr<Active>> active;
    bool pumping = false;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* entry = static_cast<Active*>(user);
        const BodyTaken taken = AppendBody(*entry->transfer, std::string_view(data, size * count));
        if (taken != BodyTaken::Yes) {
            entry->refused = taken;
            return 0;  // less than offered: curl stops the transfer
        }
        return size * count;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
                          curl_off_t) {
        auto* entry = static_cast<Active*>(user);
        auto total = static_cast<std::uint64_t>(std::max<curl_off_t>(downloadTotal, 0));
        auto now = static_cast<std::uint64_t>(std::max<curl_off_t>(downloadNow, 0));
        SetProgress(*entry->transfer, std::max(now, entry->transfer->downloadedBytes()), total);
        return 0;
    }

    void Drop(Active& entry) {
        if (curl == nullptr)
            return;  // nothing of curl's was made
        if (entry.easy != nullptr) {
            curl->multi_remove_handle(multi, entry.easy);
            curl->easy_cleanup(entry.easy);
            entry.easy = nullptr;
        }
        curl->slist_free_all(entry.headers);
        entry.headers = nullptr;
    }

    // Sets up the transfer; the text of what is wrong with the request, or empty.
    std::string Prepare(Active& entry, const WebRequestParams& params) {
        const std::string scheme = LowerScheme(params.url);
        if (scheme != "http" && scheme != "https" && scheme != "file") {
            return "unsupported address (only http, https and file are fetched): \"" + params.url + "\"";
        }
        for (const auto& header : params.headers) {
            if (HasLineBreak(header))
                return "request header holds a line break";
        }
        if (HasLineBreak(params.contentType))
            return "content type holds a line break";

        CURL* easy = curl->easy_init();
        if (easy == nullptr)
            return "cannot start a transfer";
        entry.easy = easy;
        const long timeout = WebRequest::TimeoutMs(params.timeoutMs);
        const std::uint64_t maxBody = WebRequest::MaxBodyBytes(params.maxBodyBytes);
        SetMaxBody(*entry.transfer, maxBody);
        SetBodySink(*entry.transfer, params.bodySink);
        bool ok = curl->easy_setopt(easy, CURLOPT_URL, params.url.c_str()) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_PRIVATE, &entry) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, entry.errorText) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK;
        // A server must never be able to send the client to one of its own files.
        ok = ok && curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        // An announced size past the limit is refused before any of the body is read.
        ok = ok &&
             curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody)) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_WRITEDATA, &entry) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_XFERINFODATA, &entry) == CURLE_OK;
        ok = ok && curl->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        if (params.method == WebMethod::Post) {
            ok = ok && curl->easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            ok = ok && curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                         static_cast<curl_off_t>(params.body.size())) == CURLE_OK;
            ok = ok && curl->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, params.body.data()) == CURLE_OK;
            std::string type = params.contentType.empty() ? kDefaultContentType : params.contentType;
            entry.headers = curl->slist_append(entry.headers, ("Content-Type: " + type).c_str());
            // No waiting for a "100 Continue" that many servers never send.
            entry.headers = curl->slist_append(entry.headers, "Expect:");
        }
        for (const auto& header : params.headers)
            entry.headers = curl->slist_append(entry.headers, header.c_str());
        if (entry.headers != nullptr)
            ok = ok && curl->easy_setopt(easy, CURLOPT_HTTPHEADER, entry.headers) == CURLE_OK;
        if (!ok)
            return "cannot set up the transfer of \"" + params.url + "\"";
        if (curl->multi_add_handle(multi, easy) != CURLM_OK)
            return "cannot start the transfer of \"" + params.url + "\"";
        return {};
    }

    void Finish(Active& entry, CURLcode result) {
        auto& transfer = *entry.transfer;
        if (entry.refused != BodyTaken::Yes) {
            FinishBodyRefused(transfer, entry.refused);
        } else if (result == CURLE_FILESIZE_EXCEEDED) {
            FinishTooLarge(transfer);
        } else if (result == CURLE_OK) {
            long code = 0;
            curl->easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &code);
            FinishAnswered(transfer, static_cast<int>(code));
        } else {
            FinishFailed(transfer,
                         entry.errorText[0] != '\0' ? entry.errorText : curl->easy_strerror(result));
        }
    }
};

CurlWebRequest::CurlWebRequest() : impl_(std::make_unique<Impl>()) {}

CurlWebRequest::~CurlWebRequest() {
    if (impl_->opener.joinable())
        impl_->opener.join();
    for (auto& entry : impl_->active) {
        entry->transfer->Cancel();
        impl_->Drop(*entry);
    }
    if (impl_->multi != nullptr)
        impl_->curl->multi_cleanup(impl_->multi);
}

void CurlWebRequest::OpenAhead() {
    if (impl_->started || impl_->opener.joinable())
        return;
    try {
        // Only this thread touches libcurl until it is joined: its set-up is not to be raced.
        impl_->opener = std::thread([] {
            std::string error;
            Curl(error, false);  // told on the main thread, at the first request
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first request opens it.
    }
}

std::shared_ptr<WebTransfer> CurlWebRequest::Send(WebRequestParams params, Callback onDone) {
    auto entry = std::make_unique<Impl::Active>();
    entry->transfer = std::make_shared<WebTransfer>(params.url, params.method);
    entry->onDone = std::move(onDone);
    if (!impl_->started) {
        impl_->started = true;
        if (impl_->opener.joinable())
            impl_->opener.join();
        impl_->curl = Curl(impl_->startError);
        if (impl_->curl != nullptr)
            impl_->multi = impl_->curl->multi_init();
        if (impl_->curl != nullptr && impl_->multi == nullptr)
            impl_->startError = "libcurl could not start a transfer list";
    }
    entry->failure = impl_->multi == nullptr ? "the web service could not start: " + impl_->startError
                                             : impl_->Prepare(*entry, params);
    if (!entry->failure.empty())
        impl_->Drop(*entry);
    auto transfer = entry->transfer;
    impl_->active.push_back(std::move(entry));
    return transfer;
}

void CurlWebRequest::Pump() {
    auto& impl = *impl_;
    // Every easy handle in the transfer list belongs to an entry: with none, libcurl has nothing
    // to move, and asking it costs each frame a walk of its timers and connection cache.
    if (impl.pumping || impl.active.empty())
        return;
    impl.pumping = true;

    std::vector<std::unique_ptr<Impl::Active>> finished;
    auto take = [&](Impl::Active* which) {
        auto found = std::find_if(impl.active.begin(), impl.active.end(),
                                  [which](const auto& entry) { return entry.get() == which; });
        if (found == impl.active.end())
            return;
        impl.Drop(**found);
        finished.push_back(std::move(*found));
        impl.active.erase(found);
    };

    // Cancelled transfers leave first, so that they never reach the network again.
    for (std::size_t i = 0; i < impl.active.size();) {
        auto& entry = *impl.active[i];
        if (entry.transfer->isCancelled()) {
            impl.Drop(entry);
            impl.active.erase(impl.active.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < impl.active.size();) {
        auto* entry = impl.active[i].get();
        if (!entry->failure.empty()) {
            FinishFailed(*entry->transfer, entry->failure);
            take(entry);
        } else {
            ++i;
        }
    }

    if (impl.multi != nullptr) {
        const CurlCalls* curl = impl.curl;
        int running = 0;
        curl->multi_perform(impl.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl->multi_info_read(impl.multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            char* owner = nullptr;
            curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* entry = reinterpret_cast<Impl::Active*>(owner);
            if (entry == nullptr)
                continue;
            impl.Finish(*entry, message->data.result);
            take(entry);
        }
    }

    // Callbacks run once the service is consistent again: one may send new requests, which
    // move on at the next pump.
    for (auto& entry : finished) {
        if (entry->onDone)
            entry->onDone(*entry->transfer);
    }
    impl.pumping = false;
}

std::size_t CurlWebRequest::ActiveCount() const {
    return impl_->active.size();
}

}  // namespace Engine
