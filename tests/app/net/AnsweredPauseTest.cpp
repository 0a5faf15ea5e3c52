#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackPeer.h"
#include "NetTestSupport.h"
#include "app/InputScript.h"
#include "net/ConnectionProcessers.h"
#include "net/MapServer.h"
#include "platform/Settings.h"
#include "protocol/block_20xxx.pb.h"

namespace {

std::vector<std::uint8_t> ServerTime(std::int64_t t) {
    ProtoNetWorkMessage::gs2c_servertime m;
    m.set_servertime(t);
    const std::string body = m.SerializeAsString();
    return MessageCreater::Frame(NetWorkMessage::Processergs2c_servertime::ID, body.data(), body.size());
}

// A scripted run's page is taken once the game server has answered what the page asked for: on a
// loaded machine the answer comes after the pause, and the script waits for it rather than take
// the page half filled.
class AnsweredPauseTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Engine::Settings::Override("framesBackToBack", "1");
        MapServer::instance().ConnectionServer("127.0.0.1", peer.port());
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(FrameUntil([] { return MapServer::instance().IsConnected(); }));
    }
    void TearDown() override {
        MapServer::instance().Stop();
        Engine::Settings::Override("framesBackToBack", "0");
        NetTest::TearDown();
    }
    InputScript* Run(const std::string& text) {
        std::vector<InputScript::Command> commands;
        std::string error;
        EXPECT_TRUE(InputScript::Parse(text, commands, error)) << error;
        auto* script = Engine::SceneObject::Create("InputScript")->AddComponent<InputScript>();
        script->SetCommands(std::move(commands));
        return script;
    }
    // What the client sent so far: at least the echo's frame.
    bool EchoSent() { return !peer.Read(4).empty(); }

    LoopbackPeer peer;
};

TEST_F(AnsweredPauseTest, ServerSlowerThanThePause_TheScriptWaitsForTheAnswer_ThenGoesOn) {
    InputScript* script = Run("answered 0.2\n");
    Frames(0.1f);
    ASSERT_TRUE(EchoSent());
    // Three times the pause, unanswered: still waiting.
    Frames(0.6f);
    EXPECT_FALSE(script->finished());
    peer.Write(ServerTime(-1));
    // Well inside the script's own limit of game time.
    EXPECT_TRUE(FrameUntil([&] { return script->finished(); }, 600));
    EXPECT_TRUE(Engine::Log::Contains("input script: answered"));
}

// With no game server to wait on (the connection dropped), the pause is all it waits.
TEST_F(AnsweredPauseTest, NotConnected_ThePauseAlone) {
    MapServer::instance().Stop();
    ASSERT_FALSE(MapServer::instance().IsConnected());
    InputScript* script = Run("answered 0.2\n");
    Frames(0.3f);
    EXPECT_TRUE(script->finished());
}

}  // namespace
