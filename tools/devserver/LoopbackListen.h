#pragma once

namespace DevServer {

// A listening TCP socket on 127.0.0.1:port (0: a free port); the port it got goes to boundPort.
// Answers the socket, or -1 when it cannot be made.
int ListenOnLoopback(int port, int backlog, int& boundPort);

}  // namespace DevServer
