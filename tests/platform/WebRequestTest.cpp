/*
 * Checks the web request services: CurlWebRequest against real loopback servers and files,
 * TableWebRequest against prepared answers, and the fallback used when none is installed. Sending
 * returns a transfer object at once; the transfer moves on, and its callback runs, only while the
 * test calls Pump(), so most tests send, pump until done and then inspect the result.
 * LoopbackServer answers on its own threads and can hold a reply back until Release(), which lets
 * a test look at a transfer halfway. Log, settings and the installed service are global and are
 * reset around each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/CurlWebRequest.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/TableWebRequest.h"
#include "platform/WebRequest.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Engine::WebTransfer;

std::filesystem::path TempFolder(const std::string& name) {
    // The process id in the name keeps test programs that run at the same time apart. The caller
    // removes the folder when it is done.
    auto dir =
        std::filesystem::temp_directory_path() / ("orrin-web-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir);
    return dir;
}

// The peer of the curl tests: an HTTP server on a loopback port the system picks.
class LoopbackServer {
public:
    static constexpr std::size_t kBigSize = 256 * 1024;

    LoopbackServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Sends the received content type back in front of the body, separated by "|", so that
            // one comparison covers both.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body,
                            "application/octet-stream");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("missing", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            WaitForRelease();
            res.set_content("late", "text/plain");
        });
        // Half the body at once, the rest once the test releases it.
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kBigSize, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // The library calls this again with the offset reached so
                                         // far. The first call, at 0, sends 131072 bytes at once;
                                         // the second, at 131072, waits for the release and sends
                                         // the other half.
                                         if (offset >= kBigSize / 2)
                                             WaitForRelease();
                                         std::string chunk(kBigSize / 2, 'b');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        // A reply that never ends, without an announced size.
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(16 * 1024, '[');
                // The result of the write is passed on, so the provider stops once the client has
                // hung up. Without that, the endless reply would keep a server thread busy.
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/to-file",
                    [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(redirect_); });
        // One request per connection, so that stopping never waits for an idle kept-alive one.
        server_.set_keep_alive_max_count(1);
        // Binding happens here and only the serving on the other thread, so the port is known
        // before any test asks for Url(). The routes are all registered by then.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        auto deadline = Clock::now() + std::chrono::seconds(5);
        // Holds the constructor until the server is really running, for at most 5 s.
        while (!server_.is_running() && Clock::now() < deadline)
            std::this_thread::yield();
    }
    ~LoopbackServer() {
        // The release comes first because a handler may still be waiting in /slow or /big, and
        // stopping would have to sit out its time limit. The thread must be joined before the
        // members it uses are destroyed.
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Stays set for the life of the server: after one release, later requests to /slow and /big
    // are answered without a wait.
    void Release() { released_ = true; }
    // The redirect handler reads this string on a server thread without a lock, so set it before
    // the request is sent.
    void RedirectTo(std::string url) { redirect_ = std::move(url); }

private:
    void WaitForRelease() {
        // The limit lets a handler go on after 5 s even if a failing test never releases it.
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!released_ && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the test thread sets it while server threads poll it.
    std::atomic<bool> released_{false};
    std::string redirect_;
};

// A port with nothing listening on it: bound and closed again at once.
int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Pumps like the frame loop would until the transfer is done, with a bounded wait for the real
// sockets in between.
bool PumpUntil(Engine::WebRequest& service, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto deadline = Clock::now() + limit;
    for (;;) {
        // Pumping comes before both the check and the clock, so even a very short limit gives the
        // service one step and a finished transfer is not reported as late.
        service.Pump();
        if (done())
            return true;
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        Engine::Settings::Reset();
        // Drops any service an earlier test installed. The tests of the default service rely on
        // starting with none.
        Engine::WebRequest::Reset();
    }
    void TearDown() override {
        Engine::WebRequest::Reset();
        Engine::Settings::Reset();
    }

    // Returns false if the transfer is not done within 5 s. Most tests wrap it in an ASSERT, since
    // the checks that follow make sense only for a finished transfer.
    bool Finish(const std::shared_ptr<WebTransfer>& transfer) {
        return PumpUntil(web, [&] { return transfer->isDone(); });
    }

    // Used directly and not installed as the shared instance, so each test starts with a service
    // that has no transfers.
    Engine::CurlWebRequest web;
};

TEST_F(WebRequestTest, GetAndPostAreAnsweredOnTheMainThreadInsidePump) {
    LoopbackServer server;
    int calls = 0;
    std::string seen;
    auto hello = web.Get(server.Url("/hello"), [&](const WebTransfer& t) {
        ++calls;
        seen = t.text();
    });
    // The server may have answered already, but without a Pump() the transfer must not be done and
    // the callback must not have run.
    EXPECT_FALSE(hello->isDone());
    EXPECT_EQ(calls, 0) << "never answered inside Send";
    ASSERT_TRUE(Finish(hello));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(hello->responseCode(), 200);
    EXPECT_FALSE(hello->hasError()) << hello->error();
    EXPECT_EQ(hello->downloadedBytes(), 5u);
    EXPECT_EQ(hello->totalBytes(), 5u);
    EXPECT_FLOAT_EQ(hello->progress(), 1.0f);
    EXPECT_EQ(web.ActiveCount(), 0u);

    struct Case {
        std::string body;
        std::string contentType;
        std::string typeSeen;
    };
    // The first body holds 0x00, 0x01 and 0xff and has an explicit length of 8, so it would be cut
    // at the zero byte if treated as a C string. The literal is split because the "b" after \xff
    // would be read as another hex digit. An empty content type must turn into the form type, and
    // an empty body is still a valid post.
    const Case cases[] = {
        {std::string("\0\x01\xff"
                     "bytes",
                     8),
         "application/octet-stream", "application/octet-stream"},
        {"name=\xe5\x90\x8d&x=1", "", "application/x-www-form-urlencoded"},
        {"{\"a\":1}", "application/json", "application/json"},
        {"", "text/plain; charset=utf-8", "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        auto post = web.Post(server.Url("/echo"), c.body, c.contentType);
        ASSERT_TRUE(Finish(post));
        EXPECT_EQ(post->responseCode(), 200) << post->error();
        EXPECT_EQ(post->bytes(), c.typeSeen + "|" + c.body);
        EXPECT_EQ(post->method(), Engine::WebMethod::Post);
    }
}

TEST_F(WebRequestTest, ProgressShowsTheAnnouncedSizeWhileTheBodyArrives) {
    LoopbackServer server;
    auto big = web.Get(server.Url("/big"));
    // The server stops after the first half, 131072 of 262144 bytes, so the transfer is certain to
    // be unfinished when the checks below look at it.
    ASSERT_TRUE(PumpUntil(web, [&] { return big->downloadedBytes() >= LoopbackServer::kBigSize / 2; }));
    EXPECT_FALSE(big->isDone());
    EXPECT_EQ(big->totalBytes(), LoopbackServer::kBigSize);
    EXPECT_GT(big->progress(), 0.0f);
    EXPECT_LT(big->progress(), 1.0f);
    server.Release();
    ASSERT_TRUE(Finish(big));
    EXPECT_EQ(big->bytes().size(), LoopbackServer::kBigSize);
    EXPECT_FLOAT_EQ(big->progress(), 1.0f);
}

TEST_F(WebRequestTest, ErrorStatusKeepsItsBodyAndSaysSoInTheErrorText) {
    LoopbackServer server;
    auto missing = web.Get(server.Url("/missing"));
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->error(), "HTTP 404 Not Found");
    // A 404 is an answer from the server, so it sets an error text but does not count as a network
    // error, and the body stays readable.
    EXPECT_FALSE(missing->isNetworkError());
    EXPECT_EQ(missing->bytes(), "missing");
    EXPECT_EQ(Engine::HttpStatusText(503), "Service Unavailable");
    // A code without a known text gives an empty string, not a made-up one.
    EXPECT_EQ(Engine::HttpStatusText(299), "");
}

TEST_F(WebRequestTest, ClosedLoopbackPortFailsWithAnErrorTextWithoutHanging) {
    int calls = 0;
    auto refused = web.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/world/worldInfo.php",
                           [&](const WebTransfer&) { ++calls; });
    ASSERT_TRUE(PumpUntil(
        web, [&] { return refused->isDone(); }, std::chrono::seconds(3)));
    EXPECT_TRUE(refused->isNetworkError());
    EXPECT_FALSE(refused->error().empty());
    // No HTTP answer arrived, so the code stays 0. The callback still has to run once, or a caller
    // waiting for it would never learn of the failure.
    EXPECT_EQ(refused->responseCode(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebRequestTest, TimeLimitEndsASlowTransfer) {
    struct Case {
        const char* name;
        int requestMs;
        const char* settingMs;
    };
    // A request limit of 0 leaves the choice to the setting, so the second case must time out
    // after the same 200 ms as the first.
    for (Case c : {Case{"own limit", 200, nullptr}, Case{"setting", 0, "200"}}) {
        LoopbackServer server;
        Engine::Settings::Reset();
        if (c.settingMs != nullptr)
            Engine::Settings::Override("webRequestTimeoutMs", c.settingMs);
        Engine::WebRequestParams params;
        params.url = server.Url("/slow");
        params.timeoutMs = c.requestMs;
        auto start = Clock::now();
        auto slow = web.Send(params);
        ASSERT_TRUE(Finish(slow)) << c.name;
        // The server holds its answer for up to 5 s, so an end within 3 s can only come from the
        // time limit.
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << c.name;
        EXPECT_TRUE(slow->isNetworkError()) << c.name;
        EXPECT_NE(slow->error().find("timed out"), std::string::npos) << c.name << ": " << slow->error();
    }
    Engine::Settings::Reset();
    // With the settings reset, 0 resolves to the built-in 10000 ms, while a positive value is used
    // as it is.
    EXPECT_EQ(Engine::WebRequest::TimeoutMs(0), 10000);
    EXPECT_EQ(Engine::WebRequest::TimeoutMs(1500), 1500);
}

// A reply past its limit ends as one error, whether its size was announced or it never ends, and
// keeps none of its bytes.
TEST_F(WebRequestTest, ReplyPastItsSizeLimit_FailsOnceThroughTheErrorResult_BodyDropped) {
    struct Case {
        const char* name;
        const char* path;
        std::uint64_t requestBytes;
        const char* setting;
    };
    LoopbackServer server;
    // Released in advance so that /big sends both halves without a pause; the size limit is then
    // what ends the transfer.
    server.Release();
    // All three cases come to the same limit, 64 * 1024 = 65536 bytes. The endless reply announces
    // no size, so it can be caught only by counting what arrives, while /big announces 262144 and
    // exceeds the limit from the start.
    for (Case c : {Case{"endless, own limit", "/endless", 64 * 1024, nullptr},
                   Case{"endless, setting", "/endless", 0, "65536"},
                   Case{"announced size past the limit", "/big", 64 * 1024, nullptr}}) {
        Engine::Settings::Reset();
        if (c.setting != nullptr)
            Engine::Settings::Override("webRequestMaxBodyBytes", c.setting);
        Engine::WebRequestParams params;
        params.url = server.Url(c.path);
        params.maxBodyBytes = c.requestBytes;
        int calls = 0;
        std::string error;
        auto reply = web.Send(params, [&](const WebTransfer& t) {
            ++calls;
            error = t.error();
        });
        std::uint64_t most = 0;
        ASSERT_TRUE(PumpUntil(web, [&] {
            // Looks at the body after each pump and keeps the largest size seen. The limit has to
            // hold while bytes arrive, not just in the emptied final result.
            most = std::max<std::uint64_t>(most, reply->bytes().size());
            return reply->isDone();
        })) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_NE(error.find("reply larger than 65536 bytes"), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(reply->hasError()) << c.name;
        EXPECT_TRUE(reply->bytes().empty()) << c.name;
        EXPECT_LE(most, 64u * 1024u) << c.name;
    }
    // Within the limit the same reply arrives whole.
    Engine::Settings::Reset();
    Engine::WebRequestParams fits;
    fits.url = server.Url("/big");
    // The limit equals the size of the reply, which shows that only bytes beyond it cause a
    // failure.
    fits.maxBodyBytes = LoopbackServer::kBigSize;
    auto big = web.Send(fits);
    ASSERT_TRUE(Finish(big));
    EXPECT_FALSE(big->hasError()) << big->error();
    EXPECT_EQ(big->bytes().size(), LoopbackServer::kBigSize);
}

TEST_F(WebRequestTest, TableAnswerPastTheLimit_FailsLikeTheNetworkOne) {
    Engine::TableWebRequest table;
    Engine::WebAnswer answer;
    // The 2000 bytes exceed the limit of 1000 set below. The table has to apply the same limit and
    // wording as the network service, so code tested against it sees the same failure.
    answer.body = std::string(2000, 'x');
    table.Answer("http://lists/servers", answer);
    Engine::WebRequestParams params;
    params.url = "http://lists/servers";
    params.maxBodyBytes = 1000;
    auto reply = table.Send(params);
    table.Pump();
    ASSERT_TRUE(reply->isDone());
    EXPECT_NE(reply->error().find("reply larger than 1000 bytes"), std::string::npos) << reply->error();
    EXPECT_TRUE(reply->bytes().empty());
    params.maxBodyBytes = 0;  // the default limit takes the same answer
    auto fits = table.Send(params);
    table.Pump();
    EXPECT_FALSE(fits->hasError()) << fits->error();
}

TEST_F(WebRequestTest, FileAddressesAreRead) {
    auto dir = TempFolder("file");
    // The zero byte makes the explicit length necessary: 9 bytes up to the line break, 1 zero and
    // 8 more make 18.
    const std::string content("line one\n\0line two", 18);
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // request reads it.
    std::ofstream(dir / "resources.txt", std::ios::binary) << content;

    auto read = web.Get("file://" + (dir / "resources.txt").string());
    ASSERT_TRUE(Finish(read));
    EXPECT_FALSE(read->hasError()) << read->error();
    EXPECT_EQ(read->bytes(), content);
    // A file has no HTTP status, so the code is 0 even on success. Callers have to ask hasError()
    // rather than expect 200.
    EXPECT_EQ(read->responseCode(), 0);

    auto absent = web.Get("file://" + (dir / "absent.txt").string());
    ASSERT_TRUE(Finish(absent));
    EXPECT_TRUE(absent->isNetworkError());
    EXPECT_FALSE(absent->error().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, RefusedRequestsFailAtTheNextPumpAndNeverReachLocalFiles) {
    LoopbackServer server;
    auto dir = TempFolder("refused");
    std::ofstream(dir / "secret.txt") << "secret";
    // An HTTP reply that points to a local file. Direct file addresses are allowed, but a server
    // must not be able to send the client to one.
    server.RedirectTo("file://" + (dir / "secret.txt").string());

    Engine::WebRequestParams badHeader;
    badHeader.url = server.Url("/hello");
    // The line break would end this header and start a second one on the wire, so the request has
    // to be refused before it is sent.
    badHeader.headers = {"X-Test: a\r\nInjected: b"};
    Engine::WebRequestParams unsupported;
    unsupported.url = "ftp://127.0.0.1/file";
    Engine::WebRequestParams empty;
    Engine::WebRequestParams redirected;
    redirected.url = server.Url("/to-file");

    const std::pair<Engine::WebRequestParams, const char*> cases[] = {
        {badHeader, "line break"},
        {unsupported, "unsupported address"},
        {empty, "unsupported address"},
        {redirected, "file"},
    };
    for (const auto& [params, fragment] : cases) {
        int calls = 0;
        auto transfer = web.Send(params, [&](const WebTransfer&) { ++calls; });
        // Even a request refused for its form is not finished inside Send(). Callers can thus
        // store the returned transfer before their callback runs.
        EXPECT_FALSE(transfer->isDone()) << params.url;
        ASSERT_TRUE(Finish(transfer)) << params.url;
        EXPECT_EQ(calls, 1) << params.url;
        EXPECT_TRUE(transfer->isNetworkError()) << params.url;
        EXPECT_NE(transfer->error().find(fragment), std::string::npos)
            << params.url << ": " << transfer->error();
        EXPECT_EQ(transfer->bytes().find("secret"), std::string::npos) << params.url;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, CancelEndsATransferAndItsCallbackNeverRuns) {
    LoopbackServer server;
    int calls = 0;
    auto slow = web.Get(server.Url("/slow"), [&](const WebTransfer&) { ++calls; });
    // A few pumps give the transfer a chance to start, so that the cancel meets one in progress.
    // The server is still holding the answer, so it cannot finish here.
    for (int i = 0; i < 20; ++i)
        web.Pump();
    slow->Cancel();
    // The cancel takes effect at once, without another Pump().
    EXPECT_TRUE(slow->isDone());
    EXPECT_TRUE(slow->isCancelled());
    EXPECT_EQ(slow->error(), "cancelled");
    // Now the late answer may arrive. Pumping on shows that it neither runs the callback nor
    // changes the recorded error.
    server.Release();
    for (int i = 0; i < 20; ++i)
        web.Pump();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(web.ActiveCount(), 0u);
    EXPECT_EQ(slow->error(), "cancelled");

    // A service that goes away ends what it still holds the same way.
    auto pending = std::make_unique<Engine::CurlWebRequest>();
    // This service is destroyed without a single pump, so the request is still pending. The
    // transfer outlives it through the shared pointer and must read as cancelled.
    auto orphan = pending->Get(server.Url("/hello"), [&](const WebTransfer&) { ++calls; });
    pending.reset();
    EXPECT_TRUE(orphan->isCancelled());
    EXPECT_EQ(calls, 0);
}

// A TLS server whose certificate nobody vouches for: the system's `openssl` tool serves it.
class UntrustedTlsServer {
public:
    // Every early return leaves port_ at 0, and so does a server that never reports its port. The
    // test takes 0 as the sign to skip.
    explicit UntrustedTlsServer(const std::filesystem::path& dir) {
        if (std::system("command -v openssl >/dev/null 2>&1") != 0)
            return;
        const std::string key = (dir / "key.pem").string();
        const std::string cert = (dir / "cert.pem").string();
        const std::string make =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout " + key +
            " -out " + cert +
            " -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0)
            return;
        int out[2];
        if (::pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its output into the pipe, from which the port is read below, and its
        // error output is discarded. It has no use for the read end, so that is closed in the
        // child.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Port 0 lets the system choose, so the real number is known only from what the tool
        // prints.
        std::vector<std::string> args = {"openssl", "s_server", "-accept", "127.0.0.1:0", "-www",
                                         "-key",    key,        "-cert",   cert};
        // These are pointers into the strings in args, so args must stay alive and unchanged until
        // the spawn call returns. The closing null pointer marks the end of the list.
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "openssl", &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        output_ = out[0];
        // It prints "ACCEPT 127.0.0.1:<port>" once it listens.
        std::string seen;
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (pid_ > 0 && port_ == 0 && Clock::now() < deadline) {
            pollfd p{output_, POLLIN, 0};
            // Waiting in slices of 100 ms lets the loop look at its deadline again when the tool
            // stays silent.
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char buffer[256];
            auto n = ::read(output_, buffer, sizeof buffer);
            // A result of 0 means that the child has closed its output, usually by exiting. It can
            // be seen only because this process closed its own copy of the write end above.
            if (n <= 0)
                break;
            seen.append(buffer, static_cast<std::size_t>(n));
            auto at = seen.find("ACCEPT 127.0.0.1:");
            auto end = at == std::string::npos ? at : seen.find('\n', at);
            if (end != std::string::npos)
                port_ = std::stoi(seen.substr(at + 17, end - at - 17));
        }
    }
    ~UntrustedTlsServer() {
        // Ends the tool and then waits for it, so that no finished child process is left behind
        // while the other tests run.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0)
            ::close(output_);
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
};

TEST_F(WebRequestTest, TlsPeerWithAnUntrustedCertificateIsRefused) {
    auto dir = TempFolder("tls");
    UntrustedTlsServer tls(dir);
    if (tls.port() == 0)
        GTEST_SKIP() << "no openssl tool to serve TLS";
    auto transfer = web.Get("https://127.0.0.1:" + std::to_string(tls.port()) + "/");
    ASSERT_TRUE(Finish(transfer));
    EXPECT_TRUE(transfer->isNetworkError());
    // The error must name the certificate; a refused connection would also be a network error but
    // would prove nothing about the check.
    EXPECT_NE(transfer->error().find("certificate"), std::string::npos) << transfer->error();
    EXPECT_TRUE(transfer->bytes().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, TableAnswersByAddressAfterItsPumpsAndKeepsWhatWasAsked) {
    Engine::TableWebRequest table;
    // The last value is the number of pumps until the answer comes, here 3. The address is matched
    // with its query string.
    table.Answer("http://list.test/world/worldInfo.php?ver=1.0.0&channel=100", {200, R"({"code":0})", "", 3});
    table.Answer("http://list.test/down", {503, "busy", "", 1});
    table.Answer("http://list.test/gone", {0, "", "Couldn't connect to server"});

    std::vector<std::string> order;
    auto record = [&](const WebTransfer& t) { order.push_back(t.url()); };
    auto list = table.Get("http://list.test/world/worldInfo.php?ver=1.0.0&channel=100", record);
    auto down = table.Get("http://list.test/down", record);
    auto gone = table.Post("http://list.test/gone", "a=1", {}, record);
    auto unknown = table.Get("http://list.test/other", record);
    EXPECT_EQ(table.ActiveCount(), 4u);

    table.Pump();
    // One pump finishes the three that are due, in the order they were asked for. An address
    // without an entry fails on the first pump too instead of staying open.
    EXPECT_EQ(order, (std::vector<std::string>{"http://list.test/down", "http://list.test/gone",
                                               "http://list.test/other"}));
    EXPECT_EQ(down->responseCode(), 503);
    EXPECT_EQ(down->error(), "HTTP 503 Service Unavailable");
    EXPECT_EQ(down->bytes(), "busy");
    EXPECT_TRUE(gone->isNetworkError());
    EXPECT_EQ(gone->error(), "Couldn't connect to server");
    EXPECT_EQ(unknown->error(), "no answer for http://list.test/other");
    EXPECT_FALSE(list->isDone());

    table.Pump();
    EXPECT_FALSE(list->isDone());
    table.Pump();
    ASSERT_TRUE(list->isDone());
    EXPECT_EQ(list->text(), R"({"code":0})");
    EXPECT_EQ(list->totalBytes(), 10u);
    EXPECT_EQ(order.size(), 4u);

    // Requests are recorded whether or not the table has an answer for them. They stand in the
    // order of sending, so index 2 is the post.
    ASSERT_EQ(table.Requests().size(), 4u);
    EXPECT_EQ(table.Requests()[2].method, Engine::WebMethod::Post);
    EXPECT_EQ(table.Requests()[2].body, "a=1");
}

TEST_F(WebRequestTest, TextReplacesInvalidUtf8) {
    struct Case {
        std::string body;
        std::string text;
    };
    // The UTF-8 form of U+FFFD, the replacement character.
    const std::string bad = "\xEF\xBF\xBD";
    // A broken sequence becomes one mark, not one per byte: the two bytes left of a cut character,
    // the overlong pair and the three bytes of the surrogate each give a single one. Valid text,
    // including four-byte characters, passes unchanged.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xe6\x9c\x8d\xe5\x8a\xa1\xe5\x99\xa8", "\xe6\x9c\x8d\xe5\x8a\xa1\xe5\x99\xa8"},
        {"a\xff"
         "b",
         "a" + bad + "b"},
        {"end\xe6\x9c", "end" + bad},
        {"\xc0\xaf", bad},      // overlong '/'
        {"\xed\xa0\x80", bad},  // lone surrogate
        {"\xf0\x9f\x98\x80!", "\xf0\x9f\x98\x80!"},
    };
    Engine::TableWebRequest table;
    for (const auto& c : cases) {
        // Each round sets a new answer for the same address, which takes the place of the one
        // before.
        table.Answer("http://t.test/", {200, c.body, "", 1});
        auto transfer = table.Get("http://t.test/");
        table.Pump();
        EXPECT_EQ(transfer->text(), c.text);
        // Only text() repairs the data; bytes() has to return exactly what was received.
        EXPECT_EQ(transfer->bytes(), c.body);
    }
}

TEST_F(WebRequestTest, DefaultServiceFailsEveryRequestAndWarnsOnce) {
    auto& fallback = Engine::WebRequest::Instance();
    auto first = fallback.Get("http://list.test/a");
    auto second = fallback.Get("http://list.test/b");
    fallback.Pump();
    EXPECT_TRUE(first->hasError());
    EXPECT_TRUE(second->hasError());
    // Two requests failed but there is one warning, so a game that keeps asking does not flood the
    // log.
    EXPECT_EQ(Engine::Log::Count("no web service is installed", Engine::LogSeverity::Warning), 1u);

    auto table = std::make_unique<Engine::TableWebRequest>();
    // The plain pointer is taken before ownership moves to the service slot, so that the identity
    // of the installed object can be checked.
    auto* installed = table.get();
    Engine::WebRequest::Install(std::move(table));
    EXPECT_EQ(&Engine::WebRequest::Instance(), installed);
    auto orphan = Engine::WebRequest::Instance().Get("http://list.test/c");
    // Removing the service with a request still open must cancel that request, just as destroying
    // a curl service does.
    Engine::WebRequest::Reset();
    EXPECT_TRUE(orphan->isCancelled());
}

}  // namespace
