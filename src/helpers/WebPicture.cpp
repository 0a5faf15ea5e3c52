/*
 * Polls a download once per frame until it is done, then either logs the error or calls back.
 */
#include "helpers/WebPicture.h"

#include <memory>
#include <utility>

#include "core/DebugHelper.h"
#include "platform/WebRequest.h"

// The address is taken by value so the coroutine owns a copy that stays valid across its
// suspensions.
Engine::Routine FetchWebPicture(std::string address, std::function<void(const std::string&)> show) {
    if (address.empty())
        co_return;
    std::shared_ptr<Engine::WebTransfer> www = Engine::WebRequest::Instance().Get(address);
    while (!www->isDone())
        co_await Engine::NextFrame{};
    if (www->hasError()) {
        DebugHelper::LogError(DebugTypeEnum::PathLog,
                              "Init steam error" + www->error() + "  path is : " + address, false);
        co_return;
    }
    if (show)
        show(address);
}
