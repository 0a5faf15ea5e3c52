#pragma once

#include "platform/Behaviour.h"

// Real time for code that polls it.
class RealTime : public Engine::Behaviour {
public:
    static float time();
    static float deltaTime();
};

// Hides its object when it starts and shows it again delayTime seconds later.
class Delay : public Engine::Behaviour {
public:
    void DelayFunc();

    float delayTime = 1;

protected:
    void OnStart() override;
};

// Carries its setting only; nothing acts on it.
class DestroyThisTimed : public Engine::Behaviour {
public:
    float destroyTime = 0;
};
