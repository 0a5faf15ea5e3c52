/*
 * Answers requests from a stored table instead of a network. Send() puts the matching answer into
 * pending_, and Pump() counts each entry down, finishes those that are due and then runs their
 * callbacks. Nothing is delivered outside Pump(), so the caller has to keep calling it.
 */
#include "platform/TableWebRequest.h"

#include <utility>

namespace Engine {

TableWebRequest::~TableWebRequest() {
    for (auto& pending : pending_)
        pending.transfer->Cancel();
}

void TableWebRequest::Answer(std::string url, WebAnswer answer) {
    table_[std::move(url)] = std::move(answer);
}

void TableWebRequest::Forget(std::string_view url) {
    auto found = table_.find(url);
    if (found != table_.end())
        table_.erase(found);
}

void TableWebRequest::Clear() {
    table_.clear();
}

std::shared_ptr<WebTransfer> TableWebRequest::Send(WebRequestParams params, Callback onDone) {
    auto transfer = std::make_shared<WebTransfer>(params.url, params.method);
    SetMaxBody(*transfer, MaxBodyBytes(params.maxBodyBytes));
    WebAnswer answer;
    auto found = table_.find(params.url);
    if (found != table_.end()) {
        // A copy, so a later Answer(), Forget() or Clear() does not change a request already sent.
        answer = found->second;
    } else {
        answer.error = "no answer for " + params.url;
    }
    if (answer.pumps < 1)
        answer.pumps = 1;
    requests_.push_back(std::move(params));
    pending_.push_back(Pending{transfer, std::move(onDone), std::move(answer)});
    return transfer;
}

void TableWebRequest::Pump() {
    // A callback that calls Pump() again returns here at once, so delivery never nests.
    if (pumping_)
        return;
    pumping_ = true;
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    for (auto& pending : pending_) {
        // A cancelled entry goes into neither list and is dropped without its callback.
        if (pending.transfer->isCancelled())
            continue;
        // With pumps 3 the count goes 2, 1, 0, so the third pump delivers.
        if (--pending.answer.pumps > 0) {
            waiting.push_back(std::move(pending));
            continue;
        }
        auto& transfer = *pending.transfer;
        if (!pending.answer.error.empty()) {
            FinishFailed(transfer, pending.answer.error);
        } else {
            if (AppendBody(transfer, pending.answer.body))
                FinishAnswered(transfer, pending.answer.status);
            else
                FinishTooLarge(transfer);
        }
        ready.push_back(std::move(pending));
    }
    pending_ = std::move(waiting);
    // Callbacks run once the table is consistent again: one may send new requests, which are
    // answered at a later pump.
    for (auto& done : ready) {
        if (done.onDone)
            done.onDone(*done.transfer);
    }
    pumping_ = false;
}

}  // namespace Engine
