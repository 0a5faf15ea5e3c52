// The local server's HTTP half (the server lists, the bulletin and the address lookup), as any
// local program could reach it: the input's first byte chooses how the lists answer, the rest is
// sent as raw bytes on one connection to the running server on 127.0.0.1, whose answer is read to
// its end. Whatever the bytes, the server answers or closes, and goes on answering the next one.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "HttpServer.h"
#include "platform/Log.h"

namespace {

struct Server {
    DevServer::HttpServer http{nullptr};

    Server() {
        Engine::Log::SetEcho(false);
        if (!http.Start(0, 1)) {
            std::fprintf(stderr, "fuzz_devserver_http: no loopback port\n");
            std::abort();
        }
    }
};

// One connection: the bytes sent, the writing half closed, the answer read until the server closes
// (or a second passes). False when the server cannot be reached at all.
bool Exchange(int port, const std::uint8_t* data, std::size_t size) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;  // out of descriptors: not the server's fault
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval limit{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int connected;
    // The fuzzer's own timer interrupts calls now and then.
    while ((connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0 &&
           (errno == EINTR || errno == EALREADY)) {
    }
    if (connected != 0 && errno == EISCONN)
        connected = 0;
    if (connected != 0) {
        std::fprintf(stderr, "fuzz_devserver_http: connect: %s\n", std::strerror(errno));
        ::close(fd);
        return false;
    }
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char buffer[4096];
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    // Closed with a reset, so that tens of thousands of runs leave no ports waiting behind them.
    linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    if (size == 0)
        return 0;
    static constexpr DevServer::ListMode kModes[] = {
        DevServer::ListMode::Normal, DevServer::ListMode::Maintenance, DevServer::ListMode::NotFound,
        DevServer::ListMode::BadRecord};
    server.http.SetListMode(kModes[data[0] & 3]);
    server.http.SetEmptyBulletin((data[0] & 4) != 0);
    server.http.SetReview((data[0] >> 3) & 1);
    if (!Exchange(server.http.port(), data + 1, size - 1)) {
        std::fprintf(stderr, "fuzz_devserver_http: the server no longer takes connections\n");
        std::abort();
    }
    Engine::Log::Clear();
    return 0;
}
