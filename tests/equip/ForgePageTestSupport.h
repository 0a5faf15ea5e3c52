/*
 * Opens the real forge window in a test world and offers the steps its page tests share. SetUp
 * fills the unlock table and the player and starts the UI; a test then loads item rows, hands out
 * pieces, calls Open and brings up one panel. From there it clicks objects or delivers server
 * messages, and reads the widgets, the collected messages or the log. Tables and player are global
 * objects, so whatever a test loads is seen by the window without being passed to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/UIForge.h"
#include "items/model/Item.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// The forge window from the data pack, open on a player of level 60, with the equipment rows a
// test gives and the floating messages it shows.
class ForgePageTest : public UITest {
protected:
    // The last two numbers default to 0, so a plain piece takes four: {30001, 4, 1, 40} is id,
    // quality, part and level.
    struct Equip {
        int id, quality, part, useLevel, param5 = 0, godCast = 0;
    };

    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Reset here and again in TearDown, so static state neither enters this test nor leaks
        // into the next.
        StoreReviewMgr::ResetStatics();
        TableWriter unlock;
        // The rows carry level 1, far below the player's level of 60 set next.
        for (int id : {2, 16, 27}) {
            UnlockDef row;
            row.m_id = id;
            row.m_unlockType = 2;
            row.m_level = 1;
            row.SavePublicData(unlock);
        }
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        Player().m_info.m_level = 60;
        Player().m_items.set_CurGridNum(50);
        Start({{"UIForge", DataFile("UI/UIForge.xml")}, {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // The two pages are not windows passed to Start; they are stored as resources under their
        // prefab path.
        for (const char* page : {"UIGodCast", "UITurnIntoGold"})
            world.WriteResource(std::string("UI/UIPrefab/") + page + ".xml",
                                DataFile(std::string("UI/UIPrefab/") + page + ".xml"));
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        // Must use the same event and owner as in SetUp, since the listener's lambda points at
        // this fixture.
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        StoreReviewMgr::ResetStatics();
    }

    // Equipment and materials go into one table image that is loaded in a single call, so a test
    // names everything it needs together.
    static void Items(const std::vector<Equip>& equips, const std::vector<int>& materials = {}) {
        TableWriter w;
        for (const Equip& e : equips) {
            ItemDef def;
            def.m_id = e.id;
            def.m_type = 3;
            def.m_quality = e.quality;
            def.m_equipment = e.part;
            def.m_uselevel = e.useLevel;
            def.m_param5 = e.param5;
            def.m_godCast = e.godCast;
            // The same for every piece, so tests do not vary it.
            def.m_usesex = 2;
            def.m_overlaycnt = 1;
            def.SavePublicData(w);
        }
        for (int id : materials) {
            ItemDef def;
            def.m_id = id;
            def.m_type = 4;
            // Name and icon are made from the id, 7 giving "m7" and "icon7", so a test can tell
            // from a label or sprite which material is shown.
            def.m_name = "m" + std::to_string(id);
            def.m_bagicon = "icon" + std::to_string(id);
            def.m_overlaycnt = 999;
            def.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static void Text(int id, const std::string& text) {
        // A second call with the same id replaces the earlier text.
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // For a carried piece the slot is its bag index, so two pieces in one bag need different
    // slots.
    static ProtoNetWorkMessage::item_info Record(std::int64_t uid, int itemId, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        return r;
    }
    // Puts the piece straight into the worn slot and returns the shared object, so a test can
    // watch or change the item that the page works on.
    static std::shared_ptr<Item> Wear(std::size_t slot, const ProtoNetWorkMessage::item_info& r) {
        auto item = std::make_shared<Item>(r);
        Player().m_equips.m_equips[slot].m_Item = item;
        return item;
    }
    static std::shared_ptr<Item> Carry(const ProtoNetWorkMessage::item_info& r) {
        auto item = std::make_shared<Item>(r);
        // Fails the test when the bag refuses the piece; SetUp gave it 50 cells.
        EXPECT_TRUE(Player().m_items.AddItem(item));
        return item;
    }
    // Time moves by a thirtieth of a second per frame, so the six frames in Open make 0.2 seconds.
    void Frames(int n) { world.Step(n, 1.0f / 30.0f); }
    // Returns null when the window did not open, and callers check for that. The frames run before
    // the forge is read, giving the window time to set itself up.
    ForgeCurrent* Open() {
        UIForge* window = ui().OpenUI<UIForge>();
        Frames(6);
        return window ? window->forge.Get() : nullptr;
    }
    // A panel of the forge's own layout, shown.
    Engine::SceneObject* ShowPanel(ForgeCurrent& host, const char* name) {
        // An unknown name gives null, leaving the failure to the caller. Activating is followed by
        // two frames so the panel's components can start before a test touches them.
        Engine::Transform* t = host.transform()->Find(name);
        if (!t)
            return nullptr;
        t->sceneObject()->set_active(true);
        Frames(2);
        return t->sceneObject();
    }
    // Calls the handler directly, with no pointer position or hit test involved, so a covered or
    // off-screen object can be clicked as well. An object without a click handler fails the test.
    static void Click(Engine::SceneObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* listener = Engine::UI::EventListener::Get(obj);
        ASSERT_TRUE(listener->onClick);
        listener->onClick(obj);
    }
    // Runs one handler on a decoded copy of the message, as the dispatcher would.
    template <class H, class M>
    static void Deliver(const M& message) {
        // Serialized and parsed again, so fields that were not set reach the handler as they would
        // from the wire.
        const std::string body = message.SerializeAsString();
        MessageBase* h = H::GetBuilder()->Create();
        ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
        h->process();
        h->Release();
    }
    static bool Logged(const std::string& text) { return Engine::Log::Contains(text); }

    std::vector<std::string> messages;
};
