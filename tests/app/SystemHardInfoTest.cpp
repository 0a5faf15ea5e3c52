/*
 * Checks how the client finds its own address: from a web lookup if that succeeded, otherwise from
 * the host name, the device or loopback. The fixture replaces the web, the device and the name
 * resolver with fixed answers, so nothing leaves the machine. Lookup runs the web routine, and
 * GetClientIP then shows whether the cached address was replaced or kept.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/SystemHardInfo.h"
#include "platform/Behaviour.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TableWebRequest.h"
#include "platform/TcpSocket.h"
#include "platform/TestWorld.h"

namespace {

constexpr const char* kUrl = "http://lookup.test/service/getIpInfo.php?ip=myip";

// Adds nothing of its own; a routine needs a component to run on.
class Host : public Engine::Behaviour {};

Engine::WebAnswer Reply(int status, std::string body, std::string error = {}) {
    Engine::WebAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.error = std::move(error);
    return answer;
}

class AddressLookup : public ::testing::Test {
protected:
    AddressLookup() {
        auto web = std::make_unique<Engine::TableWebRequest>();
        // Kept so that tests can add answers and read the requests after the engine has taken
        // ownership.
        m_web = web.get();
        Engine::WebRequest::Install(std::move(web));
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetHostName("box");
        device->SetNetworkAddress("192.168.1.9");
        Engine::Device::Install(std::move(device));
        Engine::TcpSocket::InstallResolver([](std::string_view) {
            return Engine::ResolveResult{{"10.0.0.1", "10.0.0.2"}, ""};
        });
    }
    // The resolver is process-wide, so it must not stay behind for later tests.
    ~AddressLookup() override { Engine::TcpSocket::ResetResolver(); }

    // Runs one lookup against the given answer to its end.
    void Lookup(Engine::WebAnswer answer) {
        m_web->Answer(kUrl, std::move(answer));
        Engine::SceneObject* object = Engine::SceneObject::Create("WinMain");
        Host* host = object->AddComponent<Host>();
        host->StartRoutine(SystemHardInfo::OrrinWebRequestGet(kUrl));
        // Four frames are enough for the routine to get its answer and finish.
        m_world.Step(4);
    }

    Engine::TestWorld m_world;
    Engine::TableWebRequest* m_web = nullptr;
};

}  // namespace

TEST_F(AddressLookup, WithoutAnswer_TheLastAddressOfTheHostName) {
    EXPECT_EQ(SystemHardInfo::GetClientIP(), "10.0.0.2");
}

TEST_F(AddressLookup, HostNameLookupFails_Loopback) {
    // An error text leads to loopback, while an empty list without an error, as in the next test,
    // leads to the device's address.
    Engine::TcpSocket::InstallResolver([](std::string_view) {
        return Engine::ResolveResult{{}, "no such host"};
    });
    EXPECT_EQ(SystemHardInfo::GetClientIP(), "127.0.0.1");
}

TEST_F(AddressLookup, HostNameWithoutAddresses_TheDevicesOwnAddress) {
    Engine::TcpSocket::InstallResolver([](std::string_view) { return Engine::ResolveResult{}; });
    EXPECT_EQ(SystemHardInfo::GetClientIP(), "192.168.1.9");
}

TEST_F(AddressLookup, SuccessfulReply_ReplacesTheCachedAddress) {
    // This first read settles the address on the host name's result, so the reply has something to
    // replace.
    EXPECT_EQ(SystemHardInfo::GetClientIP(), "10.0.0.2");
    Lookup(Reply(200, R"({"code":0,"data":{"ip":"203.0.113.7"}})"));
    EXPECT_EQ(SystemHardInfo::GetClientIP(), "203.0.113.7");
    EXPECT_TRUE(Engine::Log::Contains("OutIp = 203.0.113.7"));
    ASSERT_EQ(m_web->Requests().size(), 1u);
    EXPECT_EQ(m_web->Requests()[0].url, kUrl);
}

TEST_F(AddressLookup, RefusedReplies_KeepTheCachedAddress) {
    struct Case {
        const char* name;
        Engine::WebAnswer answer;
        const char* logged;  // nullptr: nothing logged
    };
    // A reply with code 1 is well formed and is refused silently; the others must log an error. In
    // the last two cases code is 0, so only the check of the address text can refuse them.
    const Case cases[] = {
        {"code 1", Reply(200, R"({"code":1,"data":{"ip":"203.0.113.7"}})"), nullptr},
        {"404", Reply(404, "missing"), "Get Out Ip Error! Code :Not Found, Error :"},
        {"network", Reply(0, "", "refused"), "Get Out Ip Error! Code :0, Error :refused"},
        {"not json", Reply(200, "<html>"), "Get Out Ip Error! "},
        {"no data", Reply(200, R"({"code":0})"), "Get Out Ip Error! "},
        {"not an address", Reply(200, R"({"code":0,"data":{"ip":"1.2.3.4<script>"}})"), "Get Out Ip Error! "},
        {"host name", Reply(200, R"({"code":0,"data":{"ip":"evil.example"}})"), "Get Out Ip Error! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The address is static and outlives a case, so each one starts from the same value.
        SystemHardInfo::m_ip = "10.0.0.2";
        // Without this, an error line from the case before would satisfy or spoil the check below.
        Engine::Log::Clear();
        Lookup(c.answer);
        EXPECT_EQ(SystemHardInfo::GetClientIP(), "10.0.0.2");
        if (c.logged)
            EXPECT_TRUE(Engine::Log::Contains(c.logged, Engine::LogSeverity::Error));
        else
            EXPECT_FALSE(Engine::Log::Contains("Get Out Ip Error!"));
    }
}

TEST(AddressLiteral, OnlyAddressesPass) {
    EXPECT_TRUE(SystemHardInfo::IsAddressLiteral("8.8.8.8"));
    EXPECT_TRUE(SystemHardInfo::IsAddressLiteral("2001:db8::1"));
    // The whole text must be an address: too few parts, a trailing space or a prefix is enough to
    // refuse it.
    EXPECT_FALSE(SystemHardInfo::IsAddressLiteral(""));
    EXPECT_FALSE(SystemHardInfo::IsAddressLiteral("8.8.8"));
    EXPECT_FALSE(SystemHardInfo::IsAddressLiteral("8.8.8.8 "));
    EXPECT_FALSE(SystemHardInfo::IsAddressLiteral("_ip_8.8.8.8"));
}
