#pragma once

#include "platform/Behaviour.h"

// A switchable sub-panel of a window; tab buttons show the selected one and hide the others.
class PanelBase : public Engine::Behaviour {
public:
    virtual void Show() {}
    virtual void Hide() {}
};
