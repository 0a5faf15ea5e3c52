/*
 * Keeps one echo in flight at a time: OnStart sends the first, and OnFixedUpdate reads each
 * finished one into m_time, which the label shows, before sending the next.
 */
#include "net/PingTime.h"

#include "core/DebugHelper.h"
#include "net/LoginRoad.h"
#include "platform/ClassRegistry.h"
#include "platform/DebugGui.h"
#include "platform/Time.h"

ORRIN_CLASS(PingTime, "PingTime");

namespace {

PingTime::Starter& TheStarter() {
    static PingTime::Starter starter;
    return starter;
}

}  // namespace

void PingTime::SetStarter(Starter starter) {
    TheStarter() = std::move(starter);
}

// Reads the address and the starter afresh, so a change to either takes effect from the next ping.
void PingTime::StartPing() {
    if (const Starter& starter = TheStarter())
        m_p = starter(LoginRoad::IP);
    else
        m_p = std::make_unique<Engine::IcmpEcho>(LoginRoad::IP);
}

void PingTime::OnStart() {
    StartPing();
    m_timeCounter = 0;
}

void PingTime::OnFixedUpdate() {
    m_timeCounter += Engine::Time::delta();
    // Both conditions must hold: a reply after 0.05 s is read once the counter passes 3, one after
    // 5 s as soon as it is done.
    if (!m_p || !m_p->isDone() || m_timeCounter <= 3.0f)
        return;
    m_time = m_p->time();
    if (m_time < 0 && DebugHelper::m_debug)
        DebugHelper::Log(DebugTypeEnum::NetWorkLog, "ping " + LoginRoad::IP + ": " + m_p->error());
    StartPing();
    m_timeCounter = 0;
}

std::string PingTime::LabelText() const {
    return m_time == -1 ? "ping : 9999" : "ping :" + std::to_string(m_time);
}

Engine::Color PingTime::LabelColor() const {
    return m_time == -1 ? Engine::Color(1, 0, 0) : Engine::Color(0, 1, 0);
}

void PingTime::OnGUI() {
    Engine::DebugGui::Instance().Label(LabelText());
}
