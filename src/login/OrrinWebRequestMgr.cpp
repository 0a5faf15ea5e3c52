#include "login/OrrinWebRequestMgr.h"

#include "platform/WebRequest.h"

namespace {

// Cancels a transfer still running when the routine's frame goes away.
struct CancelUnlessDone {
    std::shared_ptr<Engine::WebTransfer> transfer;
    ~CancelUnlessDone() {
        if (transfer && !transfer->isDone())
            transfer->Cancel();
    }
};

}  // namespace

Engine::Routine OrrinWebRequestMgr::OrrinWebRequestGet(OrrinWebRequestData data) {
    std::shared_ptr<Engine::WebTransfer> transfer = Engine::WebRequest::Instance().Get(data.uri);
    CancelUnlessDone guard{transfer};
    // Polled frame by frame: GCC 12 frees a capturing awaiter temporary inside co_await twice.
    while (!transfer->isDone())
        co_await Engine::NextFrame{};

    OrrinWebRequestResponseData response;
    response.ResponseData = transfer->bytes();
    response.ResponseTxt = transfer->text();
    response.responseCode = transfer->responseCode();
    response.request = transfer;
    if (transfer->isNetworkError()) {
        response.error = transfer->error();
        if (data.onError)
            data.onError(response);
    } else if (response.responseCode == 200) {
        if (data.onFinishOk)
            data.onFinishOk(response);
    } else if (data.onFinishFail) {
        data.onFinishFail(response);
    }
}
