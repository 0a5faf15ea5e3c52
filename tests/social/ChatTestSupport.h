/*
 * Gives the chat tests a world with the chat's windows, and records what the chat code reports so
 * that tests can assert on it. SetUp starts the layouts, sets the player and adds four listeners,
 * which fill two lists and two counters; TearDown takes the same listeners off again. The static
 * helpers fill the language and word tables, which the chat code reads through singletons.
 */
#pragma once

#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "../ui/UITestWorld.h"
#include "config/FobiddenWordDefManager.h"
#include "config/KeywordDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GuildTeamChat.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/Log.h"
#include "social/SMSManager.h"
#include "ui/framework/UIChatBroadcastEvent.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"
#include "world/units/GamePlayerInfo.h"

// The chat's windows on the data pack's layouts, the player "Me" (id 7), notices and chat events
// recorded.
class ChatTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The hint text is global, so one left by an earlier test would otherwise be read as this
        // test's own.
        CommonHint::g_text.clear();
        Start({{"UIChat", DataFile("UI/UIChat.xml")},
               {"UIChatMin", DataFile("UI/UIChatMin.xml")},
               {"UIDaLaBa", DataFile("UI/UIDaLaBa.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")},
               {"HoldOn", DataFile("UI/HoldOn.xml")}});
        GamePlayerInfo& me = GameHelpers::playerInfo();
        me.m_ID = 7;
        me.m_name = "Me";
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { notices.push_back(t); });
        UICBE::instance().AddEvent<std::shared_ptr<SMSData>>(
            ChatBroadcast::Chat_MinChat, this, nullptr,
            [this](const std::shared_ptr<SMSData>& d) { mini.push_back(d); });
        // The address of the counter is part of the listener's key, and TearDown has to pass the
        // same one to remove it.
        UICBE::instance().AddEvent<>(ChatBroadcast::Chat_Init, this, &inits, [this] { ++inits; });
        UICBE::instance().AddEvent<>(ChatBroadcast::ShwoTipsBtn, this, &tips, [this] { ++tips; });
    }
    // The listeners capture this fixture, while the event managers are singletons that outlive it.
    // One left behind would be called on a destroyed object.
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        UICBE::instance().RemoveEvent<std::shared_ptr<SMSData>>(ChatBroadcast::Chat_MinChat, this, nullptr);
        UICBE::instance().RemoveEvent<>(ChatBroadcast::Chat_Init, this, &inits);
        UICBE::instance().RemoveEvent<>(ChatBroadcast::ShwoTipsBtn, this, &tips);
    }

    // Adds or overwrites the given ids and leaves the other texts as they are.
    static void Texts(const std::vector<std::pair<int, std::string>>& texts) {
        for (const auto& [id, text] : texts)
            LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    // Row ids count from 1 in the order given, and start again for the second table. Masking
    // depends on the order of the keys, and a repeated word still gets an id of its own.
    static void Words(const std::vector<std::string>& forbidden, const std::vector<std::string>& keys) {
        TableWriter f;
        int id = 1;
        for (const std::string& w : forbidden) {
            FobiddenWordDef row;
            row.m_id = id++;
            row.m_word = w;
            row.SavePublicData(f);
        }
        FobiddenWordDefManagerInstance::instance().LoadBytes(f.Take());
        TableWriter k;
        id = 1;
        for (const std::string& w : keys) {
            KeywordDef row;
            row.m_id = id++;
            row.m_key = w;
            row.SavePublicData(k);
        }
        KeywordDefManagerInstance::instance().LoadBytes(k.Take());
    }

    // In the order posted, so back() is the latest notice.
    std::vector<std::string> notices;
    std::vector<std::shared_ptr<SMSData>> mini;
    int inits = 0;
    int tips = 0;
};
