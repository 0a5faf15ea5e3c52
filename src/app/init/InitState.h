#pragma once

#include <string>

#include "core/FSMMachine.h"
#include "platform/Ref.h"

class InitStatesMachine;
class UISplash;

// What every start-up step is handed: the machine to ask for the next step on, and the splash.
class InitStatesData {
public:
    int m_step = 0;
    InitStatesMachine* m_machine = nullptr;
    // Null when the first scene has no splash; the steps then run without showing progress.
    Engine::Ref<UISplash> m_splash;

    // Shows the progress when there is a splash.
    void SetPre(float per) const;
    // Ends the start-up at the failing step: the reason is logged and stays on the splash in
    // place of the progress (without a splash, on a plain hint that needs no layout).
    void Stop(const std::string& reason) const;
};

// The base of the start-up steps.
class InitState : public OrrinCommon::IState<InitStatesData&> {};

// The start-up chain: one step after another, stepped once per frame by the init game state. A
// step that asks for its successor in its own Update is released, and the successor entered, at the
// end of that step.
class InitStatesMachine : public OrrinCommon::FSMMachine<InitStatesData&, InitState> {};
