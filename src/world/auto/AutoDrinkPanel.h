#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

// The auto-potion page of the settings window. Auto play completes it (potion choice, thresholds,
// quick buy); so far it only shows and hides the page.
class AutoDrinkPanel : public Engine::Behaviour {
public:
    void OnShow(bool show);

private:
    static const Engine::ClassInfo<AutoDrinkPanel> s_class;
};
