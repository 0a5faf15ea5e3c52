#pragma once

#include "core/SingleInstance.h"

// The heroes of the role in play; dropped at each role change.
class HeroManager : public SingleInstance::SingleInstance<HeroManager> {};
