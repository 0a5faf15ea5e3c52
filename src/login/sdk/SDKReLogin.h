#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

namespace Zenfold::SDK {

// The SDK re-login window's button: logs out of the game, which returns to the login road.
class SDKReLogin : public Engine::Behaviour {
public:
    void ReLogin();

private:
    static const Engine::ClassInfo<SDKReLogin> s_class;
};

// On objects that exist only in store-review mode: outside it, the object removes itself.
class CheckInReview : public Engine::Behaviour {
protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<CheckInReview> s_class;
};

}  // namespace Zenfold::SDK
