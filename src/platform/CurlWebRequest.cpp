#include "platform/CurlWebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr const char* kDefaultContentType = "application/x-www-form-urlencoded";

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
        std::string failure;    // refused before it started; delivered at the next pump
        bool tooLarge = false;  // the body ran past its limit and the transfer was stopped
        char errorText[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Active>> active;
    bool pumping = false;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* entry = static_cast<Active*>(user);
        if (!AppendBody(*entry->transfer, std::string_view(data, size * count))) {
            entry->tooLarge = true;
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
        if (entry.easy != nullptr) {
            curl_multi_remove_handle(multi, entry.easy);
            curl_easy_cleanup(entry.easy);
            entry.easy = nullptr;
        }
        curl_slist_free_all(entry.headers);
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

        CURL* easy = curl_easy_init();
        if (easy == nullptr)
            return "cannot start a transfer";
        entry.easy = easy;
        const long timeout = WebRequest::TimeoutMs(params.timeoutMs);
        const std::uint64_t maxBody = WebRequest::MaxBodyBytes(params.maxBodyBytes);
        SetMaxBody(*entry.transfer, maxBody);
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, params.url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &entry) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, entry.errorText) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file") == CURLE_OK;
        // A server must never be able to send the client to one of its own files.
        ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
        // An announced size past the limit is refused before any of the body is read.
        ok = ok &&
             curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody)) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &entry) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::OnProgress) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &entry) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
        if (params.method == WebMethod::Post) {
            ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                        static_cast<curl_off_t>(params.body.size())) == CURLE_OK;
            ok = ok && curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, params.body.data()) == CURLE_OK;
            std::string type = params.contentType.empty() ? kDefaultContentType : params.contentType;
            entry.headers = curl_slist_append(entry.headers, ("Content-Type: " + type).c_str());
            // No waiting for a "100 Continue" that many servers never send.
            entry.headers = curl_slist_append(entry.headers, "Expect:");
        }
        for (const auto& header : params.headers)
            entry.headers = curl_slist_append(entry.headers, header.c_str());
        if (entry.headers != nullptr)
            ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, entry.headers) == CURLE_OK;
        if (!ok)
            return "cannot set up the transfer of \"" + params.url + "\"";
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            return "cannot start the transfer of \"" + params.url + "\"";
        return {};
    }

    void Finish(Active& entry, CURLcode result) {
        auto& transfer = *entry.transfer;
        if (entry.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            FinishTooLarge(transfer);
        } else if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(entry.easy, CURLINFO_RESPONSE_CODE, &code);
            FinishAnswered(transfer, static_cast<int>(code));
        } else {
            FinishFailed(transfer, entry.errorText[0] != '\0' ? entry.errorText : curl_easy_strerror(result));
        }
    }
};

CurlWebRequest::CurlWebRequest() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

CurlWebRequest::~CurlWebRequest() {
    for (auto& entry : impl_->active) {
        entry->transfer->Cancel();
        impl_->Drop(*entry);
    }
    if (impl_->multi != nullptr)
        curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<WebTransfer> CurlWebRequest::Send(WebRequestParams params, Callback onDone) {
    auto entry = std::make_unique<Impl::Active>();
    entry->transfer = std::make_shared<WebTransfer>(params.url, params.method);
    entry->onDone = std::move(onDone);
    entry->failure =
        impl_->multi == nullptr ? "the web service could not start" : impl_->Prepare(*entry, params);
    if (!entry->failure.empty())
        impl_->Drop(*entry);
    auto transfer = entry->transfer;
    impl_->active.push_back(std::move(entry));
    return transfer;
}

void CurlWebRequest::Pump() {
    auto& impl = *impl_;
    if (impl.pumping)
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
        int running = 0;
        curl_multi_perform(impl.multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(impl.multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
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
