#pragma once

#include "core/SingleInstance.h"

// The friends, nearby players and enemies of the role in play; dropped at each role change. The social
// subsystem fills it.
class FriendManager : public SingleInstance::SingleInstance<FriendManager> {};
