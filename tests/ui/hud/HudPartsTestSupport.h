/*
 * Base fixture for HUD part tests. SetUp silences the log echo and subscribes to the NewMessage
 * event, so floating messages raised during a test collect in a vector, and TearDown unsubscribes.
 * Helpers fill the language and definition tables, step the world and create scene objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "ui/framework/UIEventManager.h"

// A fresh engine, texts that show their placeholders, and the floating messages raised.
class HudPartsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, &messages, kTag,
                                               [this](const std::string& text) { messages.push_back(text); });
    }
    // The listener captures this fixture, so it has to go before the fixture is destroyed. Removal
    // passes the same owner and tag as the registration.
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, &messages, kTag);
    }

    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }

    // Serialises the rows back to back and hands the bytes to the manager, so the table goes
    // through its own loading code.
    template <class Def, class Manager>
    static void Load(Manager& manager, const std::vector<Def>& rows) {
        TableWriter w;
        for (const Def& row : rows)
            row.SavePublicData(w);
        manager.LoadBytes(w.Take());
    }

    // Timed tasks are updated after the world on each frame. With the default dt, 30 frames make
    // one second.
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }

    static Engine::SceneObject* Child(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        if (parent)
            o->transform()->SetParent(parent->transform(), false);
        return o;
    }

    Engine::TestWorld world;
    std::vector<std::string> messages;

private:
    static inline const int kTagValue = 0;
    // The address serves as the listener's key; the value behind it is not read.
    static inline const void* const kTag = &kTagValue;
};
