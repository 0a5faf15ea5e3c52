/*
 * Gives save-file tests their own preference store and protected storage, both in memory,
 * installed before the test body runs.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MemoryPrefs.h"
#include "platform/MemoryProtectedStorage.h"
#include "platform/Prefs.h"
#include "platform/ProtectedStorage.h"
#include "platform/TestWorld.h"

// A fresh engine with an in-memory preference store and protected storage the test can reach.
class SaveFileTest : public ::testing::Test {
protected:
    SaveFileTest() {
        auto prefs = std::make_unique<Engine::MemoryPrefs>();
        // The plain pointer is taken before the move, which leaves `prefs` empty; ownership goes
        // to the engine.
        m_prefs = prefs.get();
        Engine::Prefs::Install(std::move(prefs));
        auto secrets = std::make_unique<Engine::MemoryProtectedStorage>();
        m_secrets = secrets.get();
        Engine::ProtectedStorage::Install(std::move(secrets));
    }

    Engine::MemoryPrefs& prefs() { return *m_prefs; }
    Engine::ProtectedStorage& secrets() { return *m_secrets; }

    // Declared first, so the engine exists before the constructor body installs the stores.
    Engine::TestWorld m_world;
    Engine::MemoryPrefs* m_prefs = nullptr;
    Engine::MemoryProtectedStorage* m_secrets = nullptr;
};
