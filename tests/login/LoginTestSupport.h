#pragma once

#include <google/protobuf/message_lite.h>

#include <memory>
#include <string>
#include <vector>

#include "app/net/NetTestSupport.h"
#include "config/LanguageManager.h"
#include "login/LoginNet.h"
#include "login/sdk/ZSDKManager.h"
#include "platform/Device.h"

// The login road stepped in process: requests are caught where they leave for a connection,
// hints, the wait mask and state changes are recorded by the network helper's doubles, and a
// few language texts carry their placeholders so that filled numbers can be read back.
class LoginTest : public NetTest {
protected:
    struct Sent {
        LoginNet::Target target;
        int id;
        std::string body;
    };

    void SetUp() override {
        NetTest::SetUp();
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetDeviceUniqueIdentifier("device-1");
        Engine::Device::Install(std::move(device));
        LoginNet::sink() = [this](LoginNet::Target t, int id, const google::protobuf::MessageLite& m) {
            sent.push_back({t, id, m.SerializeAsString()});
        };
        for (auto [id, text] : {std::pair<int, const char*>{760024, "login refused {0}"},
                                {70601, "rank {0} wait {1} min"},
                                {760032, "game login refused {0}"},
                                {760041, "kicked {0}"},
                                {901126, "account {0} password {1}"},
                                {10113, "Lv{0}"}})
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
        // The entry object starts: its game events and its copy of the login identity.
        Frame();
        // The start-up selected the channel SDK; the tests begin on the own-account road.
        // The manager's own Destroy only clears its login flags; this forgets the manager.
        static_cast<::SingleInstance::SingleInstance<Zenfold::SDK::ZSDKManager>&>(
            Zenfold::SDK::ZSDKManager::instance())
            .Destroy();
    }
    void TearDown() override {
        LoginNet::sink() = nullptr;
        NetTest::TearDown();
    }

    // The requests of one id, decoded, oldest first.
    template <class M>
    std::vector<M> SentOf(int id) const {
        std::vector<M> out;
        for (const Sent& s : sent) {
            if (s.id != id)
                continue;
            M m;
            m.ParseFromString(s.body);
            out.push_back(m);
        }
        return out;
    }
    std::size_t CountOf(int id) const {
        std::size_t n = 0;
        for (const Sent& s : sent)
            n += s.id == id;
        return n;
    }

    std::vector<Sent> sent;
};
