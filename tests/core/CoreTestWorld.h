#pragma once

#include <gtest/gtest.h>

#include "core/DebugHelper.h"
#include "platform/Log.h"
#include "platform/TestWorld.h"

// A fresh engine and fresh singletons for each test of the core framework.
class CoreTest : public ::testing::Test {
protected:
    Engine::TestWorld world;
};
