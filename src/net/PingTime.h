#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/SingleInstance.h"
#include "platform/Color.h"
#include "platform/IcmpEcho.h"

// The debug latency overlay: pings the login-server address every 3 s and shows the last
// round-trip time. Only a scene that holds it runs it.
class PingTime : public SingleInstance::ComponentSingleInstanceDontDestroy<PingTime> {
public:
    using Starter = std::function<std::unique_ptr<Engine::IcmpEcho>(const std::string& ip)>;
    // Replaces how a ping is started (tests); an empty starter restores the ICMP echo.
    static void SetStarter(Starter starter);

    // For the host's GUI pass, while it exists.
    void OnGUI();
    // The label the overlay shows and its colour (red while no time is known, else green).
    std::string LabelText() const;
    Engine::Color LabelColor() const;

    std::unique_ptr<Engine::IcmpEcho> m_p;
    float m_timeCounter = 0;
    int m_time = -1;

protected:
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void StartPing();
};
