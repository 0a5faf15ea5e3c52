/*
 * Common ground for the item tips tests: it starts a UI world with the tips layouts, sets up a
 * player and offers helpers to write config rows, build items and drive the window. Rows go
 * through TableWriter and LoadBytes, so tests read them by way of the table managers. Window
 * helpers find nodes by path below the tips control, and Frames advances the world together with
 * the timed tasks. Requests gather in sent and floating messages in messages, where tests read
 * them after acting. Much of the state is static, so SetUp and TearDown reset the shared hint and
 * the compared item.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "../windows/ItemWindowsTestSupport.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/GlobalTunables.h"
#include "config/tables/Items.h"
#include "core/GameGlobalData.h"
#include "core/TimeTaskManager.h"
#include "items/store/ItemManager.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

// The data pack's tips layouts, a player, item rows written per test, the requests sent to the
// game server and the floating messages posted.
class TipsTest : public UITest {
protected:
    // An item row by its columns, in this order.
    struct RowSpec {
        // Tests fill these by position, so a new column belongs at the end; one in the middle
        // would shift the values of existing rows. Sex defaults to 2, which lets both sexes use
        // the item.
        int id = 0, type = 0, detail = 0, quality = 1, equipment = 0, useLevel = 0, career = 0, sex = 2;
        int drink = 0;
        std::string showType{};
        std::string preview{};
        int sellPrice = 0;
        int useType = 0;
    };

    // Player level 50, sex 1 and career 1 are the values tests measure needs against. The style is
    // static, so it is set here rather than left as an earlier test had it.
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        CommonHint::ResetShared();
        Start({{"UIGoodsTips", DataFile("UI/UIGoodsTips.xml")},
               {"WingGoodsTips", DataFile("UI/WingGoodsTips.xml")},
               {"UIEquipmentTips", DataFile("UI/UIEquipmentTips.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
        // The handler captures this fixture, so TearDown must remove it under the same event and
        // owner; otherwise a later message would reach a destroyed object.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
        Bag().set_CurGridNum(50);
        Player().m_info.m_level = 50;
        Player().m_info.m_sex = 1;
        Player().m_info.m_career = 1;
        GoodsTipsControl::m_CurrentStyle = eShowGoodTipsType::SHOW_COMPER;
        CompartGoodsTip_Clear();
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        CommonHint::ResetShared();
        CompartGoodsTip_Clear();
    }
    // The compared item is static and would otherwise carry over from one test to the next.
    static void CompartGoodsTip_Clear() { CompartGoodsTip::m_CurrentItem = nullptr; }

    // Overwrites an existing entry. The fixture does not restore it, so a test should set the
    // texts it compares.
    static void Text(int id, const std::string& text) {
        LanguageManager::instance().m_language.InsertOrAssign(id, text);
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }

    // Item rows: each starts as a stackable, usable-by-all row of the given id and type.
    static ItemDef Row(int id, int type, int detail = 0) {
        ItemDef def;
        def.m_id = id;
        def.m_type = type;
        def.m_detailtype = detail;
        def.m_name = "item" + std::to_string(id);
        def.m_quality = 2;
        def.m_usesex = 2;
        def.m_overlaycnt = 99;
        return def;
    }
    // Packs the rows into one table and loads it in a single call, so pass together the rows a
    // test needs. Each row is copied in the loop, leaving the caller's list untouched.
    static void Items(const std::vector<ItemDef>& rows) {
        TableWriter w;
        for (ItemDef row : rows)
            row.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // Turns the short specs into full rows and hands them to the overload above. Name and bag icon
    // derive from the id: 50000000 gives "item50000000" and "icon50000000".
    static void Items(std::initializer_list<RowSpec> rows) {
        std::vector<ItemDef> defs;
        for (const RowSpec& r : rows) {
            ItemDef row;
            row.m_id = r.id;
            row.m_type = r.type;
            row.m_detailtype = r.detail;
            row.m_quality = r.quality;
            row.m_equipment = r.equipment;
            row.m_uselevel = r.useLevel;
            row.m_usecareer = r.career;
            row.m_usesex = r.sex;
            row.m_drink_medicine = r.drink;
            row.m_btnShowType = r.showType;
            row.m_preview = r.preview;
            row.m_sellprice = r.sellPrice;
            row.m_usetype = r.useType;
            row.m_overlaycnt = 99;
            row.m_name = "item" + std::to_string(r.id);
            row.m_bagicon = "icon" + std::to_string(r.id);
            defs.push_back(std::move(row));
        }
        Items(defs);
    }
    static void Consts(const std::vector<ConstDefineDef>& rows) {
        TableWriter w;
        for (ConstDefineDef row : rows)
            row.SavePublicData(w);
        ConstDefineDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static ConstDefineDef Const(int id, int value, std::string list = {}) {
        ConstDefineDef row;
        row.m_id = id;
        row.m_value_int = value;
        row.m_value_list = std::move(list);
        return row;
    }
    // An owned item, not in the bag.
    static std::shared_ptr<Item> Owned(std::int64_t uid, int itemId, int slot, int count = 1) {
        // Built from the server's item message, the way an item arrives in play. The slot travels
        // as the index, which equip requests later send back.
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        return std::make_shared<Item>(r);
    }
    // An owned item in a bag slot.
    static std::shared_ptr<Item> Put(int id, int slot, int count = 1) {
        // The uid derives from the slot, so slot 7 gives 1007 and different slots never clash. A
        // refused AddItem fails the test but still returns the item.
        auto item = Owned(1000 + slot, id, slot, count);
        EXPECT_TRUE(Bag().AddItem(item));
        return item;
    }

    // Opens the tips on an item and lets the layout load.
    void Open(eShowGoodTipsType type, std::shared_ptr<Item> item) {
        UIGoodsTips* tips = ui().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(tips);
        tips->ShowGoodsTips(type, std::move(item), false);
        Frames(4);
    }
    // Null when the window is not open. Node, Active and LabelOf pass that on as null, false or an
    // empty string instead of crashing.
    GoodsTipsControl* Control() {
        UIGoodsTips* tips = ui().GetUI<UIGoodsTips>();
        return tips ? tips->MeshController() : nullptr;
    }
    bool TipsOpen() {
        UIGoodsTips* tips = ui().GetUI<UIGoodsTips>();
        return tips && tips->m_isShow;
    }
    Engine::SceneObject* Node(const std::string& path) {
        GoodsTipsControl* c = Control();
        Engine::Transform* t = c ? c->transform()->Find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as inactive.
    bool Active(const std::string& path) {
        Engine::SceneObject* o = Node(path);
        return o && o->activeInHierarchy();
    }
    // An empty result means a missing node as well as an empty label.
    std::string LabelOf(const std::string& buttonPath) {
        Engine::SceneObject* o = Node(buttonPath + "/Label");
        auto* label = o ? o->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    // Goes through the listener's HandleClick, then runs two frames so that what the click started
    // can settle.
    void Tap(const std::string& path) {
        Engine::SceneObject* o = Node(path);
        ASSERT_TRUE(o) << path;
        Engine::UI::EventListener::Get(o)->HandleClick();
        Frames(2);
    }
    // Timed tasks are updated after each world step, not once at the end, so delays run in step
    // with frames. At the default step 10 frames are about 0.33 s.
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    int Sent(int id) const {
        int n = 0;
        for (const auto& f : sent.Frames())
            n += f.id == id ? 1 : 0;
        return n;
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& f : sent.Frames())
            ids.push_back(f.id);
        return ids;
    }
    // The id must be the one M is sent under: a protobuf body does not name its own type, so a
    // wrong pairing is not recognised as such.
    template <class M>
    std::vector<M> SentAs(int id) const {
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == id) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }
    template <class M>
    std::vector<M> SentOf(ProtoNetWorkMessage::GameCode code) const {
        return SentAs<M>(static_cast<int>(code));
    }
    // The messages are watched from the start; this forgets those posted so far.
    void WatchMessages() { messages.clear(); }

    // Grows over the whole test; call Clear just before the action whose requests are counted.
    SentFrames sent;
    std::vector<std::string> messages;
};
