#pragma once

#include <memory>

#include "platform/WebRequest.h"

namespace Engine {

// The program's web service: libcurl's multi interface, driven only by Pump(), so every
// transfer runs on the main thread between frames and no thread is started per request.
// Fetches "http://", "https://" and "file://" addresses and nothing else; redirects are
// followed (at most 10) to "http://" and "https://" only, never to a local file. TLS peers are
// verified against the system's certificate store, host name included.
//
// Destroying the service ends its unfinished transfers as cancelled.
class CurlWebRequest : public WebRequest {
public:
    CurlWebRequest();
    ~CurlWebRequest() override;
    CurlWebRequest(const CurlWebRequest&) = delete;
    CurlWebRequest& operator=(const CurlWebRequest&) = delete;

    // Opens libcurl now on a thread of its own, so that the first request finds it open instead of
    // opening it on the main thread (its loading and set-up take milliseconds). Once is enough.
    void OpenAhead();

    std::shared_ptr<WebTransfer> Send(WebRequestParams params, Callback onDone = {}) override;
    void Pump() override;
    std::size_t ActiveCount() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
