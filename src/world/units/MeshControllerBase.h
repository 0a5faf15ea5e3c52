#pragma once

#include "platform/Behaviour.h"

// The base of every layout and model controller.
class MeshControllerBase : public Engine::Behaviour {};
