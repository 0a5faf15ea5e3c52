#pragma once

#include "core/SingleInstance.h"

// The talents of the role in play; dropped at each role change.
class TianFuManager : public SingleInstance::SingleInstance<TianFuManager> {};
