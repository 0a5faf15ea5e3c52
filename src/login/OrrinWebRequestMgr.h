#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Routine.h"

namespace Engine {
class WebTransfer;
}

struct OrrinWebRequestResponseData {
    std::string ResponseTxt;   // the body decoded as UTF-8
    std::string ResponseData;  // the body's bytes
    std::string error;         // set only when no HTTP exchange completed
    int responseCode = 0;
    std::shared_ptr<Engine::WebTransfer> request;
};

struct OrrinWebRequestData {
    using Callback = std::function<void(const OrrinWebRequestResponseData&)>;

    OrrinWebRequestData(std::string uri, Callback onFinishOk, Callback onError, Callback onFinishFail)
        : onFinishOk(std::move(onFinishOk)),
          onFinishFail(std::move(onFinishFail)),
          onError(std::move(onError)),
          uri(std::move(uri)) {}
    OrrinWebRequestData(std::string uri, std::map<std::string, std::string> postData, Callback onFinishOk,
                        Callback onError, Callback onFinishFail)
        : onFinishOk(std::move(onFinishOk)),
          onFinishFail(std::move(onFinishFail)),
          onError(std::move(onError)),
          postData(std::move(postData)),
          uri(std::move(uri)) {}

    Callback onFinishOk;
    Callback onFinishFail;
    Callback onError;
    std::map<std::string, std::string> postData;
    std::string uri;
};

// Web requests as routines, run on the persistent entry object so that they outlive windows.
class OrrinWebRequestMgr {
public:
    // GETs the address: a network error calls onError, status 200 onFinishOk, any other status
    // onFinishFail. A routine stopped while waiting cancels its request.
    // A request that has not completed within this many seconds of game time is cancelled and
    // takes the error path, so no wait mask stays up for ever.
    static constexpr float kTimeLimitSeconds = 15.0f;

    static Engine::Routine OrrinWebRequestGet(OrrinWebRequestData data);
    // A form POST of the data's fields (URL-encoded), answered like the GET.
    static Engine::Routine OrrinWebRequestPost(OrrinWebRequestData data);
    static std::string FormEncode(const std::map<std::string, std::string>& fields);
};
