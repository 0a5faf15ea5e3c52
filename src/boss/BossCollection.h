#pragma once

#include "platform/Behaviour.h"

// A tab of the boss hub.
class IBossCollection {
public:
    virtual ~IBossCollection() = default;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Locate() = 0;
};

// The common tab: shown and hidden as a whole object; nothing to prepare or scroll to.
class BossCollection : public Engine::Behaviour, public IBossCollection {
public:
    void Init() override {}
    void Show() override;
    void Hide() override;
    void Locate() override {}
};
