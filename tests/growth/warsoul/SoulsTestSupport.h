/*
 * Gives the war-soul tests their two tools: a way to run a server message through its real
 * handler, and writers that turn short row lists into loaded soul and artifact tables. DeliverSoul
 * serialises the message and lets the handler decode, process and release it. SoulsTest fills in
 * defaults that suit the fixture's player, so a test names just the fields it cares about.
 */
#pragma once

#include <string>
#include <vector>

#include "../../items/tips/TipsTestSupport.h"
#include "app/WinMain.h"
#include "config/ArtifactDefManager.h"
#include "config/TableWriter.h"
#include "config/WarSoulDefManager.h"
#include "core/MessageBase.h"
#include "helpers/TimeUtility.h"
#include "platform/Log.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void DeliverSoul(const M& message) {
    // The handler is given a raw pointer into this string, so it must stay alive during the
    // decoding below.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // A failed ASSERT leaves this function but not the calling test. It also requires the function
    // to return void.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// War-soul and artifact rows written per test, on the tips fixture's player (a warrior).
class SoulsTest : public TipsTest {
protected:
    // Tests fill this with designated initialisers, which must follow the declaration order, so
    // moving a field breaks them.
    struct Soul {
        int id = 0, type = 1, level = 1, career = 4;
        std::string compose{};
        int renascence = 0, next = 0;
        int hp = 0, atkMin = 0, atkMax = 0, def = 0, magicDef = 0;
        int stage = 1, star = 0;
    };
    static void Souls(std::initializer_list<Soul> rows) {
        TableWriter w;
        for (const Soul& s : rows) {
            WarSoulDef row;
            row.m_id = s.id;
            // Tests compare against this derived text: id 41 gives "soul41".
            row.m_desc = "soul" + std::to_string(s.id);
            row.m_career = s.career;
            row.m_icon = "icon" + std::to_string(s.id);
            row.m_type = s.type;
            row.m_stage = s.stage;
            row.m_star = s.star;
            row.m_level = s.level;
            row.m_compose = s.compose;
            row.m_renascence = s.renascence;
            row.m_next_id = s.next;
            row.m_hp = s.hp;
            row.m_atk_min = s.atkMin;
            row.m_atk_max = s.atkMax;
            row.m_def = s.def;
            row.m_magic_def = s.magicDef;
            row.SavePublicData(w);
        }
        // The rows go through the table's own byte format, so loading is exercised as well.
        WarSoulDefManagerInstance::instance().LoadBytes(w.Take());
    }
    struct Art {
        int id = 0, type = 1, level = 1, career = 4;
        std::string compose{};
        int hp = 0, atkMin = 0, atkMax = 0, def = 0, magicDef = 0;
        int stage = 1, star = 0, power = 0;
    };
    static void Artifacts(std::initializer_list<Art> rows) {
        TableWriter w;
        for (const Art& a : rows) {
            ArtifactDef row;
            row.m_id = a.id;
            row.m_desc = "art" + std::to_string(a.id);
            row.m_career = a.career;
            row.m_icon = "icon" + std::to_string(a.id);
            row.m_type = a.type;
            row.m_stage = a.stage;
            row.m_star = a.star;
            row.m_level = a.level;
            row.m_compose = a.compose;
            row.m_hp = a.hp;
            row.m_atk_min = a.atkMin;
            row.m_atk_max = a.atkMax;
            row.m_def = a.def;
            row.m_magic_def = a.magicDef;
            row.m_power = a.power;
            row.SavePublicData(w);
        }
        ArtifactDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Every frame also runs the frame timers, as the game loop does.
    void Step(int frames, float dt = 1.0f / 30.0f) { Frames(frames, dt); }
    static bool Logged(const std::string& text) { return Engine::Log::Contains(text); }
};
