/*
 * Gives the title and fashion tests a clean engine and feeds it tables, texts and server messages
 * built in memory. SetUp starts the UI, then opens the recording connection, then hooks the
 * floating messages, so a test finds what the code sent in `sent` and what it told the player in
 * `messages`. Tests load rows with Titles, push replies in with DeliverTo and let time pass with
 * Frames.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/TitleDefManager.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Log.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void DeliverTo(const M& message) {
    // The handler gets bytes, not the caller's object, so it sees only fields that were really
    // serialized. `body` has to stay alive through Create, which is handed a raw pointer into it.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A fresh engine with the UI root, the title window and common hint layouts, the fashion page as
// a resource, a recording game-server connection, and floating messages recorded.
class TitleFashionTest : public UITest {
protected:
    static constexpr int kCastleLord = 3005;

    void SetUp() override {
        // Comes first: the listener and tables below go into singletons, and a later reset would
        // take them away again.
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        world.WriteResource("UI/UIPrefab/FashionPanel.xml", DataFile("UI/UIPrefab/FashionPanel.xml"));
        world.WriteResource("UI/UIPrefab/CurrentTitle.xml", DataFile("UI/UIPrefab/CurrentTitle.xml"));
        Start({{"UITitle", DataFile("UI/UITitle.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
        DebugHelper::m_debugError = true;
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        ConstDefineDef lord;
        lord.m_id = 102;
        lord.m_value_int = kCastleLord;
        TableWriter consts;
        lord.SavePublicData(consts);
        ConstDefineDefManagerInstance::instance().LoadBytes(consts.Take());
    }
    void TearDown() override {
        // The debug switch turned on in SetUp is static and would otherwise carry over into the
        // next test.
        DebugHelper::ResetSwitches();
        WinMain::ResetServerTime();
    }

    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Title rows: id, fight, hp; gain text 900000 + id.
    static void Titles(const std::vector<std::array<int, 3>>& rows, const std::string& attribute = "a;b") {
        TableWriter w;
        for (const auto& [id, fight, hp] : rows) {
            TitleDef row;
            row.m_id = id;
            // Text IDs follow from the row ID: title 20 gets name text 800020, gain text 900020
            // and icon "ui_title_20,0".
            row.m_name = 800000 + id;
            row.m_fight = fight;
            row.m_hp = hp;
            row.m_finish_value = 10;
            row.m_gain_text = 900000 + id;
            row.m_attribute = attribute;
            row.m_icon = "ui_title_" + std::to_string(id) + ",0";
            row.SavePublicData(w);
        }
        TitleDefManagerInstance::instance().LoadBytes(w.Take());
    }
    void Frames(int n, float dt = 1.0f / 30) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            // Timed tasks are updated after the world step of the same frame; `dt` reaches only
            // the world.
            TimeTaskManager::instance().Update();
        }
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent->Frames())
            n += f.id == id;
        return n;
    }

    std::optional<SentFrames> sent;
    std::vector<std::string> messages;
};
