/*
 * Downloads files over a real local socket and checks what reaches the disk, the callbacks and
 * memory. A small HTTP server on its own thread plays the replies, good and bad, while the test
 * thread steps the world until the work reports its end. The same frame loop tracks how much of a
 * reply was held in memory. A test creates the server before its downloads, because the port is
 * picked at run time and becomes part of the address.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreTestWorld.h"
#include "core/resources/DownloadWork.h"
#include "platform/CurlWebRequest.h"
#include "platform/PersistentFiles.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargeSize = 6 * 1024 * 1024;  // past the 4 MiB limit of replies held in memory
constexpr std::size_t kCutAnnounced = 1024 * 1024;

// The factor 13 alone would repeat every 256 bytes; the slowly growing second term breaks that.
// Byte 0 is 0 and byte 65536 is 8, so neighbouring 64 KiB pieces that were swapped or written
// twice do not compare equal.
char LargeByte(std::size_t at) {
    return static_cast<char>((at * 13 + at / 8191) & 0xff);
}

// The download server: a large file, one cut off before its announced end, one that never ends,
// and a missing one.
class DownloadServer {
public:
    DownloadServer() {
        m_server.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kLargeSize, "application/octet-stream",
                                     [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         // Hands out at most 64 KiB per call; the library calls
                                         // again with a higher offset until the announced length
                                         // is served. The offset goes into LargeByte, so the
                                         // content does not depend on how the reply is split.
                                         std::string piece(std::min<std::size_t>(length, 64 * 1024), '\0');
                                         for (std::size_t i = 0; i < piece.size(); ++i)
                                             piece[i] = LargeByte(offset + i);
                                         return sink.write(piece.data(), piece.size());
                                     });
        });
        m_server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kCutAnnounced, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The first call, at offset 0, sends 262144 bytes. The
                                         // second arrives at offset 262144 and fails, so the
                                         // client has a quarter of the 1048576 bytes it was
                                         // promised.
                                         if (offset >= kCutAnnounced / 4)
                                             return false;  // the connection drops mid-body
                                         std::string piece(kCutAnnounced / 4, 'c');
                                         return sink.write(piece.data(), piece.size());
                                     });
        });
        m_server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t, httplib::DataSink& sink) {
                                                 // The sink is never told that the body is done, so
                                                 // this reply has no natural end and, being chunked,
                                                 // announces no length. The client has to stop it by
                                                 // counting what it receives.
                                                 static const std::string piece(16 * 1024, 'e');
                                                 return sink.write(piece.data(), piece.size());
                                             });
        });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
        });
        // One request per connection, so no worker stays waiting on a kept-alive connection when
        // the server is stopped.
        m_server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so m_port is set before anything can call Url.
        // Letting the system choose the port avoids clashes with other processes.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // The listening loop starts on the other thread, so the constructor waits for it, for five
        // seconds at most.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_server.is_running() && Clock::now() < deadline)
            std::this_thread::yield();
    }
    ~DownloadServer() {
        // Stopping makes listen_after_bind return, which lets the join finish. The join is
        // required: destroying a std::thread that is still joinable ends the process.
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

class DownloadWorkTest : public CoreTest {
protected:
    // Puts the curl-backed request in place, so these tests go through real HTTP to the local
    // server.
    void SetUp() override { Engine::WebRequest::Install(std::make_unique<Engine::CurlWebRequest>()); }
    // A cap overridden by one test would otherwise still apply in the next.
    void TearDown() override { Engine::Settings::Reset(); }

    // Steps frames until the download has ended, with a short wait for the real socket between
    // them; every frame notes the most reply bytes held in memory.
    bool StepUntilFinished(const OrrinCommon::DownloadWork& work) {
        // Bounds the wait, so a download that never ends fails the test after 20 seconds instead
        // of hanging the run.
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!work.m_isDownloadFinish) {
            world.Step();
            const auto& loader = work.GetLoader()->GetLoader();
            // Takes the capacity, not the size, so memory that was reserved but not filled counts
            // too. The inner loader and its data may both be null in some frames. The maximum is
            // kept over every download that a test steps.
            if (loader && loader->GetData())
                m_held = std::max(m_held, loader->GetData()->bytes().capacity());
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static std::size_t IncomingCount() {
        std::error_code ec;
        const auto folder = Engine::PersistentFiles::IncomingFile::Folder();
        // A folder that does not exist counts as empty. The error_code form returns false for it
        // without throwing, whereas the directory iterator below would throw.
        if (!fs::is_directory(folder, ec))
            return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    std::size_t m_held = 0;
};

TEST_F(DownloadWorkTest, LargerThanTheInMemoryLimit_SavedWhole_NeverHeldInMemory) {
    DownloadServer server;
    std::vector<std::string> events;
    OrrinCommon::DownloadWork work(
        server.Url("/large"), "large.bin", [&](const std::string&) { events.push_back("ok"); },
        [&](const std::string&) { events.push_back("error"); });
    ASSERT_TRUE(StepUntilFinished(work));
    EXPECT_EQ(events, std::vector<std::string>{"ok"});
    // The limit is a few bytes against a 6 MiB file, so even one buffered network piece would
    // break it.
    EXPECT_LE(m_held, 64u);

    auto saved = Engine::PersistentFiles::ReadBytes("large.bin");
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), kLargeSize);
    // kLargeSize stands for no mismatch. The loop stops at the first wrong byte, so a failure
    // prints one position instead of millions of lines.
    std::size_t firstWrong = kLargeSize;
    for (std::size_t i = 0; i < kLargeSize && firstWrong == kLargeSize; ++i)
        if (static_cast<char>((*saved)[i]) != LargeByte(i))
            firstWrong = i;
    EXPECT_EQ(firstWrong, kLargeSize);
    EXPECT_EQ(IncomingCount(), 0u);
    EXPECT_EQ(work.GetLoader()->GetDownloadSize(), static_cast<int>(kLargeSize));
}

TEST_F(DownloadWorkTest, CutOffPastTheCapOrAnHttpError_ErrorCallback_NoFileLeft) {
    struct Case {
        const char* name;
        const char* path;
        const char* cap;  // webDownloadMaxBodyBytes; nullptr: the default
    };
    DownloadServer server;
    for (Case c : {Case{"cut off before its announced end", "/cut", nullptr},
                   Case{"past the download cap", "/endless", "262144"},
                   Case{"announced past the download cap", "/large", "262144"},
                   Case{"HTTP error", "/missing", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's cap; without this the 262144 limit would also apply to the
        // HTTP error case, which is meant to run with the default.
        Engine::Settings::Reset();
        if (c.cap != nullptr)
            Engine::Settings::Override("webDownloadMaxBodyBytes", c.cap);
        // Written anew for each case, so the comparison below does not depend on what an earlier
        // case left.
        ASSERT_TRUE(Engine::PersistentFiles::WriteText("kept.bin", "the previous download"));
        std::vector<std::string> events;
        {
            // The inner block lets the count of incoming files be checked while the work still
            // exists, so the cleanup cannot be left to its destructor. The events vector lives
            // outside the block because the callbacks hold a reference to it.
            OrrinCommon::DownloadWork work(
                server.Url(c.path), "kept.bin", [&](const std::string&) { events.push_back("ok"); },
                [&](const std::string&) { events.push_back("error"); });
            ASSERT_TRUE(StepUntilFinished(work));
            EXPECT_TRUE(work.m_isError);
            EXPECT_EQ(IncomingCount(), 0u);
        }
        EXPECT_EQ(events, std::vector<std::string>{"error"});
        // A failed download never touches the file it was to replace.
        EXPECT_EQ(Engine::PersistentFiles::ReadText("kept.bin"), "the previous download");
        EXPECT_FALSE(Engine::PersistentFiles::FileExists("fresh.bin"));
        // The same failure with no earlier file at the target, and with null callbacks, which the
        // work has to accept. The case's cap is still in force here.
        OrrinCommon::DownloadWork fresh(server.Url(c.path), "fresh.bin", nullptr, nullptr);
        ASSERT_TRUE(StepUntilFinished(fresh));
        EXPECT_FALSE(Engine::PersistentFiles::FileExists("fresh.bin"));
        EXPECT_EQ(IncomingCount(), 0u);
    }
    EXPECT_LE(m_held, 64u);
}

}  // namespace
