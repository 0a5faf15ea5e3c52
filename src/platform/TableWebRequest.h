#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WebRequest.h"

namespace Engine {

// How the table answers one address.
struct WebAnswer {
    int status = 200;
    std::string body;
    std::string error;  // not empty: no HTTP answer, this failure instead (status and body unused)
    int pumps = 1;      // delivered during this Pump() after the request (1: the next one)
};

// The web service of tests: answers each request from a table of addresses, after as many
// Pump() calls as the answer says, and keeps every request it was sent so that tests can read
// what was asked. An address that the table does not hold fails with the error
// "no answer for <url>". The answer is looked up when the request is sent.
class TableWebRequest : public WebRequest {
public:
    TableWebRequest() = default;
    ~TableWebRequest() override;
    TableWebRequest(const TableWebRequest&) = delete;
    TableWebRequest& operator=(const TableWebRequest&) = delete;

    // The whole address, query included, as the request names it.
    void Answer(std::string url, WebAnswer answer);
    void Forget(std::string_view url);
    void Clear();

    // Every request sent, oldest first.
    const std::vector<WebRequestParams>& Requests() const { return requests_; }

    std::shared_ptr<WebTransfer> Send(WebRequestParams params, Callback onDone = {}) override;
    void Pump() override;
    std::size_t ActiveCount() const override { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<WebTransfer> transfer;
        Callback onDone;
        WebAnswer answer;
    };

    std::map<std::string, WebAnswer, std::less<>> table_;
    std::vector<WebRequestParams> requests_;
    std::vector<Pending> pending_;
    bool pumping_ = false;
};

}  // namespace Engine
