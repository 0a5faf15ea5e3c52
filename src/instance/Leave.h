#pragma once

#include <optional>

#include "platform/Behaviour.h"
#include "world/scene/MapTypePolicy.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The main view's leave button inside copies and activity maps: it asks the question of the
// current kind of map and, confirmed, asks the server to leave.
class Leave : public Engine::Behaviour {
public:
    void OnOpen();
    void OnClose();
    void ButtonOnClick();
    // The ground-drop warning of LeaveCopy: false when it asked instead.
    bool CheckMap();

    void GoHome();
    void LeaveCopy();
    void DreamlandMap();
    void Purgatory();
    void Feast();
    void Fam();
    void KungFu();
    void SandCityWar();
    void ExorciseDemons();
    void BraveTrials();
    void FamTreasure();
    void BossHome();
    void Transmigrate();
    void GuildActivityMapLeave();

    // The routine chosen at the last OnOpen; none shows the button with nothing to do.
    std::optional<MapTypePolicy::LeaveRoutine> m_action;

    // Sends the leave request, as every confirmed question does.
    static void SendLeave();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<Leave> s_class;
};
