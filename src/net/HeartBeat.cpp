/*
 * Repeats a heartbeat on the entry object and tells NetworkCheck about each one sent.
 */
#include "net/HeartBeat.h"

#include "core/AppEntry.h"
#include "net/MapServer.h"
#include "net/NetworkCheck.h"
#include "platform/Behaviour.h"

namespace {

// Start and End share this name, because CancelInvoke finds the repeat by it.
constexpr const char* kHeartBeat = "SendHeartBeat";

}  // namespace

namespace HeartBeat {

void Start() {
    if (Engine::Behaviour* entry = AppEntry::Runner()())
        entry->InvokeRepeating(kHeartBeat, 0.1f, 10.0f, [] { Send(); });
    // Opened even when there was no entry object to repeat on.
    NetworkCheck::instance()->OpenHeartBeatCheck();
}

void End() {
    if (Engine::Behaviour* entry = AppEntry::LiveRunner()())
        entry->CancelInvoke(kHeartBeat);
    NetworkCheck::instance()->CloseHeartbeatCheck();
}

void Send() {
    MapServer::instance().SendHeart();
    NetworkCheck::instance()->OnSendHeartBeat();
}

}  // namespace HeartBeat
