#pragma once

#include <functional>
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

    Callback onFinishOk;
    Callback onFinishFail;
    Callback onError;
    std::string uri;
};

// Web requests as routines, run on the persistent entry object so that they outlive windows.
class OrrinWebRequestMgr {
public:
    // GETs the address: a network error calls onError, status 200 onFinishOk, any other status
    // onFinishFail. A routine stopped while waiting cancels its request.
    static Engine::Routine OrrinWebRequestGet(OrrinWebRequestData data);
};
