#include "core/SystemHardInfo.h"

#include <arpa/inet.h>

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/TcpSocket.h"
#include "platform/WebRequest.h"

std::string SystemHardInfo::m_ip;

namespace {
const int g_reset = Engine::Singletons::AddReset([] { SystemHardInfo::m_ip.clear(); });
}  // namespace

std::string SystemHardInfo::GetClientIP() {
    if (!m_ip.empty())
        return m_ip;
    const Engine::Device& device = Engine::Device::Instance();
    m_ip = device.NetworkAddress();
    const std::string host = device.HostName();
    if (host.empty()) {
        m_ip = "127.0.0.1";
        return m_ip;
    }
    const Engine::ResolveResult found = Engine::TcpSocket::Resolve(host);
    if (!found.ok())
        m_ip = "127.0.0.1";
    else if (!found.addresses.empty())
        m_ip = found.addresses.back();
    return m_ip;
}

bool SystemHardInfo::IsAddressLiteral(std::string_view text) {
    if (text.empty() || text.size() > 45)
        return false;
    const std::string copy(text);
    unsigned char buffer[16];
    return inet_pton(AF_INET, copy.c_str(), buffer) == 1 || inet_pton(AF_INET6, copy.c_str(), buffer) == 1;
}

bool SystemHardInfo::ApplyLookupReply(std::string_view body) {
    try {
        const auto root = nlohmann::json::parse(body);
        if (!root.is_object())
            throw std::invalid_argument("the reply is not an object");
        const auto code = root.find("code");
        if (code == root.end() || !code->is_number_integer())
            throw std::invalid_argument("the reply has no code");
        if (code->get<std::int64_t>() != 0)
            return false;
        const auto data = root.find("data");
        if (data == root.end() || !data->is_object())
            throw std::invalid_argument("the reply has no data");
        const auto ip = data->find("ip");
        if (ip == data->end() || !ip->is_string())
            throw std::invalid_argument("the reply has no ip");
        const std::string address = ip->get<std::string>();
        // The address goes into payment orders: take nothing but an address.
        if (!IsAddressLiteral(address))
            throw std::invalid_argument("the reply's ip is not an address");
        m_ip = address;
        Engine::Log::Message("OutIp = " + m_ip);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Get Out Ip Error! ") + e.what());
        return false;
    }
}

Engine::Routine SystemHardInfo::OrrinWebRequestGet(std::string pURL) {
    std::shared_ptr<Engine::WebTransfer> transfer = Engine::WebRequest::Instance().Get(pURL);
    // Polled frame by frame: a capturing awaiter temporary inside co_await is freed twice by GCC 12.
    while (!transfer->isDone())
        co_await Engine::NextFrame{};
    const int status = transfer->responseCode();
    if (transfer->hasError() || status != 200) {
        const std::string_view name = Engine::HttpStatusText(status);
        Engine::Log::Error(
            "Get Out Ip Error! Code :" + (name.empty() ? std::to_string(status) : std::string(name)) +
            ", Error :" + transfer->error());
        co_return;
    }
    ApplyLookupReply(transfer->text());
}
