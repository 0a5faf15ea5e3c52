/*
 * Base for tests that open growth pages with their real layouts and touch them like a player. A
 * derived fixture calls StartWith from its own SetUp with the layouts it needs; that resets the
 * engine, pins the clock, starts the UI and only then opens the recording connection and the
 * message listener. Tests then act through Tap and Frames and read results with Sent, Shown and
 * TextOf, while TearDown releases the clocks and switches.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TreasureTestSupport.h"
#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "core/TimeTaskManager.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Singletons.h"
#include "platform/ui/Label.h"
#include "support/Taps.h"
#include "ui/UITestWorld.h"

// A fresh engine with the UI root and the given data-pack layouts, a recording game connection,
// floating messages recorded, a pinned clock and a level-1 warrior.
class GrowthPageTest : public UITest {
protected:
    // `resources`: further path-list entries (name, path) for files the test writes itself.
    void StartWith(const std::vector<std::string>& layouts,
                   const std::vector<std::pair<std::string, std::string>>& resources = {}) {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        TimeUtility::PinClock(std::int64_t{1700000000} * 1000);
        std::vector<std::pair<std::string, std::string>> list{
            {"UICommonHint", DataFile("UI/UICommonHint.xml")}};
        // Layout names map straight to files: "UICimelia" becomes UI/UICimelia.xml. The common
        // hint is always in the list, so tests need not name it.
        for (const std::string& name : layouts)
            list.emplace_back(name, DataFile("UI/" + name + ".xml"));
        Start(list, resources);
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        PlayerData& player = GameGlobalData::instance().playerData();
        player.m_info.m_level = 1;
        player.m_info.m_career = 1;
        // The server clock starts 100 ms ahead of the pinned local clock; SetServerTimeLater keeps
        // the same offset.
        WinMain::set_ServerTime(std::int64_t{1700000000} * 1000 + 100);
    }
    void TearDown() override {
        sent.reset();
        DebugHelper::ResetSwitches();
        WinMain::ResetServerTime();
        // The pin outlives the fixture, so without this later tests would run on a frozen clock.
        TimeUtility::PinClock(std::nullopt);
    }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // The server clock `seconds` past the start.
    static void SetServerTimeLater(int seconds) {
        // For 5 seconds this gives 1700000005100 ms. The pinned local clock does not move with it.
        WinMain::set_ServerTime((std::int64_t{1700000000} + seconds) * 1000 + 100);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    // A touch on the widget's middle, through the UI camera as a finger goes.
    void Tap(Engine::SceneObject* o) {
        // The callback lets the tap helper run single frames, so the UI can process the touch.
        taps::On(o, [this] { Frames(1); });
    }
    void Tap(Engine::Component* c) { Tap(c ? c->sceneObject() : nullptr); }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }
    // False for an unset reference as well as a hidden object; a parent that is off also hides it.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    template <class W>
    static bool Shown(const Engine::Ref<W>& w) {
        return w && w->sceneObject()->activeInHierarchy();
    }
    template <class W>
    static std::string TextOf(const Engine::Ref<W>& w) {
        return w ? w->text() : "<none>";
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
