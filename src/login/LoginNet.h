#pragma once

#include <functional>

#include "net/GlobalServer.h"
#include "net/MapServer.h"
#include "net/NetworkHelper.h"
#include "protocol/MessageId.h"

namespace google::protobuf {
class MessageLite;
}

// How the login road reaches the two connections and the common hint. A test sets `sink` to see
// every request as it is handed over, instead of a connection taking it.
namespace LoginNet {

enum class Target { LoginServer, GameServer, GameServerNow };
using Sink = std::function<void(Target, int id, const google::protobuf::MessageLite&)>;
Sink& sink();

template <class M>
void ToLogin(const M& msg, ProtoNetWorkMessage::GameCode id) {
    if (const Sink& s = sink())
        s(Target::LoginServer, static_cast<int>(id), msg);
    else
        GlobalServer::instance().Send(&msg, id);
}

template <class M>
void ToGame(const M& msg, ProtoNetWorkMessage::GameCode id) {
    if (const Sink& s = sink())
        s(Target::GameServer, static_cast<int>(id), msg);
    else
        MapServer::instance().Send(&msg, id);
}

template <class M>
void ToGameNow(const M& msg, ProtoNetWorkMessage::GameCode id) {
    if (const Sink& s = sink())
        s(Target::GameServerNow, static_cast<int>(id), msg);
    else
        MapServer::instance().ImmediatelySend(&msg, id);
}

// The login road's refusals: the common hint, through the network helper's test double when one
// is set.
void OpenHint(const NetworkHelper::Hint& hint);
// A centre-button hint of one language text whose button only closes it.
void OpenTextHint(int textId);
void OpenTextHint(const std::string& text);
void CloseHint();

}  // namespace LoginNet
