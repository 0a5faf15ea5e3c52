#pragma once

#include "platform/Behaviour.h"

// The base of the server-driven world units. The world units subsystem completes it; the global
// data holder only keeps one as the selected target.
class MessageCharacterController : public Engine::Behaviour {};
