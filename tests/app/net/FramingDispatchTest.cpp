/*
 * Checks the path of received bytes: AddMessage buffers them, Work cuts and decodes frames, and
 * MessageProcesser runs the queued handlers when it is updated. Hand-registered handlers note what
 * they were given in the globals, while ids without a handler go to a fake module host during Work
 * itself. Two creaters with opposite id filters feed one shared queue, as the game and login
 * connections do. The last tests cover reuse: which handler and message objects return to the
 * pool, and that two threads can use a pool at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "net/ProcesserBase.h"
#include "platform/module/TestHost.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_25xxx.pb.h"

namespace {

// One entry for each handler call that succeeded, in the order the drain ran them; the letter
// tells which handler it was.
std::vector<std::string> g_seen;
// The message objects the handlers were given, and the ones a handler kept.
std::vector<const void*> g_objects;
// Shared ownership keeps these messages alive after the drain has returned their handlers to the
// pool.
std::vector<std::shared_ptr<ProtoNetWorkMessage::gs2c_servertime>> g_kept;

// Handlers of the tests' own ids, put into the table by hand.
class ProcesserA : public NetWorkMessage::ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, ProcesserA> {
public:
    // The creaters filter by id, so the value decides the side: 20900 is accepted by the game
    // creater and refused by the login one, and 10950 below is the reverse.
    static constexpr int ID = 20900;
    void process() override {
        // A negative time is the tests' way to make a handler fail on demand; it throws before
        // anything is noted, so a failed call leaves no trace in the globals.
        if (m_ProtoObj->servertime() < 0)
            throw std::runtime_error("negative time");
        g_seen.push_back("A" + std::to_string(m_ProtoObj->servertime()));
        // Only the address is noted. Copying the shared pointer here would count as keeping the
        // message and would defeat the reuse being tested.
        g_objects.push_back(m_ProtoObj.get());
    }
    // The log line for a failing handler carries this name, and a test looks for it.
    const char* ClassName() const override { return "ProcesserA"; }
};

class ProcesserKeep
    : public NetWorkMessage::ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, ProcesserKeep> {
public:
    static constexpr int ID = 20901;
    void process() override {
        g_objects.push_back(m_ProtoObj.get());
        // The copy makes this handler a second owner, which is what must stop the message from
        // being decoded into again.
        g_kept.push_back(m_ProtoObj);
    }
    const char* ClassName() const override { return "ProcesserKeep"; }
};

class ProcesserLogin
    : public NetWorkMessage::ProcesserBase<ProtoNetWorkMessage::gs2c_servertime, ProcesserLogin> {
public:
    static constexpr int ID = 10950;
    void process() override { g_seen.push_back("L" + std::to_string(m_ProtoObj->servertime())); }
    const char* ClassName() const override { return "ProcesserLogin"; }
};

std::vector<std::uint8_t> TimeFrame(int id, std::int64_t t) {
    ProtoNetWorkMessage::gs2c_servertime m;
    m.set_servertime(t);
    const std::string body = m.SerializeAsString();
    return MessageCreater::Frame(id, body.data(), body.size());
}

std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One ProcessMsg call as the fake module saw it; the body is held by value so that it can be
// checked after Work returns.
struct Recorded {
    int id;
    Engine::Module::Bytes body;
};

class FramingTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        g_seen.clear();
        g_objects.clear();
        g_kept.clear();
        // The table is static and outlives the fixture, so TearDown has to erase each id that is
        // added here.
        MessageCreater::m_MessageClassNameTable[ProcesserA::ID] = ProcesserA::GetBuilder();
        MessageCreater::m_MessageClassNameTable[ProcesserKeep::ID] = ProcesserKeep::GetBuilder();
        MessageCreater::m_MessageClassNameTable[ProcesserLogin::ID] = ProcesserLogin::GetBuilder();
        auto host = std::make_unique<Engine::Module::TestHost>();
        host->registry()
            .Class("HotFix.Network.ProcessHelper")
            .Static("ProcessMsg", 2, [this](Engine::Module::Args a) {
                // Id 31999 stands for a failing module call. It throws before the push, so it
                // never shows up in recorded.
                const int id = a[0].As<std::int32_t>();
                if (id == 31999)
                    throw std::runtime_error("module fault");
                recorded.push_back({id, a[1].As<Engine::Module::Bytes>()});
            });
        // Registration has to be finished by now, because the move leaves host empty.
        Engine::Module::Host::Install(std::move(host));
        Engine::Module::Host::Instance().LoadResource("HotFix/OtherGameRes");
        // This filter is the exact negation of the login creater's below, so an id belongs to one
        // side or the other and never to both. Both creaters share the same processer, which gives
        // one queue across the two connections.
        game = std::make_unique<MessageCreater>(
            MessageProcesser::SharedInstance(), [](int id) { return !MessageCreater::IsLoginServerId(id); },
            "MapServer");
        login = std::make_unique<MessageCreater>(MessageProcesser::SharedInstance(),
                                                 MessageCreater::IsLoginServerId, "GlobalServer");
        game->Init();
        login->Init();
    }
    void TearDown() override {
        MessageCreater::m_MessageClassNameTable.erase(ProcesserA::ID);
        MessageCreater::m_MessageClassNameTable.erase(ProcesserLogin::ID);
        MessageCreater::m_MessageClassNameTable.erase(ProcesserKeep::ID);
        g_kept.clear();
        // The registered ProcessMsg lambda captures this, so the host must be gone before the
        // fixture is destroyed.
        Engine::Module::Host::Reset();
        NetTest::TearDown();
    }
    // Stands in for one read from the socket. Decoded frames are only queued when this returns and
    // their handlers wait for Drain, but module calls for unknown ids have already been made.
    void Feed(MessageCreater& c, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(c.AddMessage(bytes.data(), bytes.size()));
        c.Work();
    }
    void Drain() { MessageProcesser::instance().Update(); }

    std::vector<Recorded> recorded;
    std::unique_ptr<MessageCreater> game;
    std::unique_ptr<MessageCreater> login;
};

TEST(FrameTest, GoldenHeaders) {
    EXPECT_EQ(MessageCreater::Frame(25007, nullptr, 0), Bytes({0x04, 0x00, 0xAF, 0x61}));
    EXPECT_EQ(MessageCreater::Frame(13019, nullptr, 0), Bytes({0x04, 0x00, 0xDB, 0x32}));
    EXPECT_EQ(MessageCreater::Frame(10016, nullptr, 0), Bytes({0x04, 0x00, 0x20, 0x27}));
    const std::string ten(10, 'x');
    const auto f = MessageCreater::Frame(25001, ten.data(), ten.size());
    // Ten body bytes and four of header make 14, or 0x0E; id 25001 is 0x61A9, low byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin(), f.begin() + 4), Bytes({0x0E, 0x00, 0xA9, 0x61}));
    EXPECT_EQ(f.size(), 14u);
    const std::string tooLong(MessageCreater::kMaxBody + 1, 'x');
    // A body one byte over the limit yields no frame at all, not a truncated one.
    EXPECT_TRUE(MessageCreater::Frame(1, tooLong.data(), tooLong.size()).empty());
}

TEST_F(FramingTest, FramesSplitAcrossReads_CutInOrder_TailKeptUntilComplete) {
    const auto third = TimeFrame(ProcesserA::ID, 3);
    Feed(*game, Cat({TimeFrame(ProcesserA::ID, 1), TimeFrame(ProcesserA::ID, 2),
                     std::vector<std::uint8_t>(third.begin(), third.begin() + 1)}));
    EXPECT_EQ(game->Length(), 1u);  // one byte of a length field: nothing more is cut
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A1", "A2"}));
    Feed(*game, std::vector<std::uint8_t>(third.begin() + 1, third.begin() + 3));
    // The length field is complete now but the id is half read, so all three bytes must stay for
    // the next read.
    EXPECT_EQ(game->Length(), 3u);
    Feed(*game, std::vector<std::uint8_t>(third.begin() + 3, third.end()));
    EXPECT_EQ(game->Length(), 0u);
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A1", "A2", "A3"}));
}

TEST_F(FramingTest, LengthTwoSkipped_LengthFourHasEmptyBody) {
    // A length of 2 covers only the length field itself, with no id after it, and is stepped over.
    // The 4-byte frame between the two is header only and decodes to a default message, so the
    // handler sees time 0 and notes A0.
    Feed(*game,
         Cat({Bytes({0x02, 0x00}), MessageCreater::Frame(ProcesserA::ID, nullptr, 0), Bytes({0x02, 0x00})}));
    EXPECT_EQ(game->Length(), 0u);
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A0"}));
}

// The stream cannot be resynchronised: the fault is raised once, the rest is dropped, and nothing
// read afterwards is cut.
TEST_F(FramingTest, BadLength_IsAFramingFault_FramesBeforeItNotDispatchedTwice) {
    // Read as signed little-endian values the lengths are 3, 0, 1, -32768 and -1. None is the bare
    // 2 or at least 4, so there is no way to tell where the next frame would start.
    for (const auto& bad : {Bytes({0x03, 0x00, 0x00}), Bytes({0x00, 0x00}), Bytes({0x01, 0x00}),
                            Bytes({0x00, 0x80}), Bytes({0xFF, 0xFF, 0x00, 0x00})}) {
        g_seen.clear();
        // The creater is still broken from the pass before; Init clears that, or frame 7 of this
        // pass would be dropped too.
        game->Init();
        const auto bytes = Cat({TimeFrame(ProcesserA::ID, 7), bad, TimeFrame(ProcesserA::ID, 8)});
        ASSERT_TRUE(game->AddMessage(bytes.data(), bytes.size()));
        // Frame 7 is cut and queued before the throw, so it must still reach its handler in the
        // drain below; 8 lies behind the fault and is lost.
        EXPECT_THROW(game->Work(), FramingError);
        EXPECT_TRUE(game->Broken());
        EXPECT_EQ(game->Length(), 0u);
        const auto later = TimeFrame(ProcesserA::ID, 9);
        // A broken creater still accepts bytes and reports success, but discards them instead of
        // letting them pile up.
        EXPECT_TRUE(game->AddMessage(later.data(), later.size()));
        EXPECT_NO_THROW(game->Work());
        EXPECT_EQ(game->Length(), 0u);
        Drain();
        EXPECT_EQ(g_seen, (std::vector<std::string>{"A7"}));
    }
}

// FF FF FF has the continuation bit set in all three bytes, which is a varint that never ends, so
// protobuf cannot parse the body.
TEST_F(FramingTest, UndecodableFrame_OnlyThatFrameLost) {
    // Only the bad frame is lost: its length is known, so the stream stays in step.
    Feed(*game, Cat({TimeFrame(ProcesserA::ID, 1), MessageCreater::Frame(ProcesserA::ID, "\xFF\xFF\xFF", 3),
                     TimeFrame(ProcesserA::ID, 2)}));
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(Engine::Log::Contains("创建消息出错! ID = 20900"));
}

TEST_F(FramingTest, UnknownIds_ReachProcessMsgWithTheirExactBody_AFailingCallIsConsumed) {
    Feed(*game, Cat({MessageCreater::Frame(31000, "ab", 2), MessageCreater::Frame(31999, "zz", 2),
                     MessageCreater::Frame(31001, nullptr, 0), TimeFrame(ProcesserA::ID, 5)}));
    EXPECT_EQ(game->Length(), 0u);
    // Checked before Drain because these calls are made inside Work. Of the three unknown ids,
    // 31999 threw and was not recorded, yet the frames after it were still cut.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].id, 31000);
    EXPECT_EQ(recorded[0].body, (Engine::Module::Bytes{'a', 'b'}));
    EXPECT_EQ(recorded[1].id, 31001);
    EXPECT_TRUE(recorded[1].body.empty());
    EXPECT_TRUE(Engine::Log::Contains("module fault"));
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A5"}));
    // Nothing is queued for an id without a handler class.
    EXPECT_EQ(MessageProcesser::instance().Count(), 0u);
}

TEST_F(FramingTest, EachConnectionDispatchesOnlyItsOwnServersIds_InQueueOrderAcrossBoth) {
    Feed(*login, TimeFrame(ProcesserLogin::ID, 1));
    Feed(*game, TimeFrame(ProcesserA::ID, 2));
    Feed(*login, TimeFrame(ProcesserLogin::ID, 3));
    // The other server's ids are refused: a login server cannot run a game handler, nor the
    // reverse, so each connection holds only its own server's ids.
    Feed(*game, TimeFrame(ProcesserLogin::ID, 9));
    Feed(*login, TimeFrame(ProcesserA::ID, 9));
    Drain();
    // Neither 9 appears, and the rest come in the order they were fed, not grouped by connection.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"L1", "A2", "L3"}));
}

TEST_F(FramingTest, ThrowingHandler_DoesNotStopTheDrain_PoolReusesReturnedObjects) {
    // The builder is shared by the tests in this process, so its pool may already hold objects
    // from an earlier one.
    const std::size_t freeBefore = ProcesserA::GetBuilder()->FreeCount();
    // All three frames are decoded before the drain starts, so three handler objects are out at
    // the same time.
    Feed(*game,
         Cat({TimeFrame(ProcesserA::ID, 1), TimeFrame(ProcesserA::ID, -1), TimeFrame(ProcesserA::ID, 2)}));
    Drain();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A1", "A2"}));
    EXPECT_TRUE(Engine::Log::Contains("msg处理遇到错误，msgtype = ProcesserA"));
    // Three taken, the failed one dropped, two back.
    EXPECT_EQ(ProcesserA::GetBuilder()->FreeCount(), std::max<std::size_t>(freeBefore, 2));

    // Taking an object and giving it straight back shows which one the pool hands out next, since
    // the last returned is the first taken.
    MessageBase* last = ProcesserA::GetBuilder()->Create();
    ProcesserA::GetBuilder()->Release(static_cast<ProcesserA*>(last));
    // This frame takes that object and keeps it while queued; the next Create must give another,
    // or a waiting message would be overwritten before its handler ran.
    Feed(*game, TimeFrame(ProcesserA::ID, 3));
    MessageBase* again = ProcesserA::GetBuilder()->Create();
    EXPECT_NE(again, last);  // the queued frame holds the object returned last
    ProcesserA::GetBuilder()->Release(static_cast<ProcesserA*>(again));
    Drain();
}

// A message nobody kept is decoded into again, with nothing left of the last frame; one that a
// handler kept is never touched again.
TEST_F(FramingTest, MessageObjects_ReusedOnlyWhenNotKept_NoStaleFields) {
    Feed(*game, TimeFrame(ProcesserA::ID, 5));
    Drain();
    // An empty body sets no field, so a message that was reused without being cleared would still
    // say 5 and be noted as A5 a second time.
    Feed(*game, MessageCreater::Frame(ProcesserA::ID, nullptr, 0));
    Drain();
    ASSERT_EQ(g_objects.size(), 2u);
    EXPECT_EQ(g_objects[0], g_objects[1]);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A5", "A0"}));

    Feed(*game, TimeFrame(ProcesserKeep::ID, 7));
    Drain();
    Feed(*game, TimeFrame(ProcesserKeep::ID, 8));
    Drain();
    ASSERT_EQ(g_kept.size(), 2u);
    // The first two entries came from ProcesserA, so 2 and 3 are the kept messages. Both are still
    // owned by g_kept, so differing addresses prove that they are separate objects.
    EXPECT_NE(g_objects[2], g_objects[3]);
    // Still 7 after 8 was decoded: the later frame did not write into the message the handler had
    // kept.
    EXPECT_EQ(g_kept[0]->servertime(), 7);
    EXPECT_EQ(g_kept[1]->servertime(), 8);
}

// A worker takes while the main thread returns: no object is ever out twice at once.
TEST(MessagePoolTest, TakesOnOneThreadReturnsOnAnother_NeverHandsAnObjectOutTwice) {
    NetWorkMessage::MessageBuilder<ProcesserA> builder;
    std::mutex lock;
    std::set<MessageBase*> out;
    std::vector<MessageBase*> handed;
    bool twice = false;
    constexpr int kTakes = 20000;
    std::thread worker([&] {
        for (int i = 0; i < kTakes; ++i) {
            // Create is called outside the lock, as Release is below. The mutex guards only the
            // test's own containers, so the builder has to handle the two threads by itself.
            MessageBase* m = builder.Create();
            std::lock_guard<std::mutex> guard(lock);
            // The insert fails when the address is already in the set, meaning the object was
            // handed out again before it was returned.
            twice |= !out.insert(m).second;
            handed.push_back(m);
        }
    });
    int returned = 0;
    while (returned < kTakes) {
        std::vector<MessageBase*> batch;
        {
            std::lock_guard<std::mutex> guard(lock);
            // Swapping the whole list out keeps the lock short, so the worker goes on taking while
            // this batch is returned.
            batch.swap(handed);
            // Objects leave the set before they are released. In the other order the worker could
            // take one again while it was still listed, and the test would report a double that
            // never happened.
            for (MessageBase* m : batch)
                out.erase(m);
        }
        for (MessageBase* m : batch)
            builder.Release(static_cast<ProcesserA*>(m));
        returned += static_cast<int>(batch.size());
    }
    // The worker must have ended before twice is read without the lock.
    worker.join();
    EXPECT_FALSE(twice);
    // Every object taken has been returned by now, so the pool cannot be empty; how many it holds
    // depends on how the threads interleaved.
    EXPECT_GE(builder.FreeCount(), 1u);
}

}  // namespace
