#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../windows/ItemWindowsTestSupport.h"
#include "config/LanguageManager.h"
#include "config/tables/GlobalTunables.h"
#include "items/tips/CompartGoodsTip.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"
#include "items/tips/UIGoodsTips.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UICommonHint.h"

// The tips window on the data pack's layout, an item table written per test, the requests sent
// and the floating messages posted.
class TipsTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        CommonHint::ResetShared();
        Start({{"UIGoodsTips", DataFile("UI/UIGoodsTips.xml")},
               {"UICommonHint", DataFile("UI/UICommonHint.xml")}});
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
    static void CompartGoodsTip_Clear() { CompartGoodsTip::m_CurrentItem = nullptr; }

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
    static void Items(const std::vector<ItemDef>& rows) {
        TableWriter w;
        for (ItemDef row : rows)
            row.SavePublicData(w);
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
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
    // An owned item in a bag slot.
    static std::shared_ptr<Item> Put(int id, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info record;
        record.set_id(1000 + slot);
        record.set_item_id(id);
        record.set_count(count);
        record.set_index(slot);
        auto item = std::make_shared<Item>(record);
        EXPECT_TRUE(Bag().AddItem(item));
        return item;
    }

    // Opens the tips on an item and lets the layout load.
    void Open(eShowGoodTipsType type, std::shared_ptr<Item> item) {
        UIGoodsTips* tips = ui().OpenUI<UIGoodsTips>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        ASSERT_TRUE(tips);
        tips->ShowGoodsTips(type, std::move(item), false);
        Frames(4);
    }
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
    bool Active(const std::string& path) {
        Engine::SceneObject* o = Node(path);
        return o && o->activeInHierarchy();
    }
    std::string LabelOf(const std::string& buttonPath) {
        Engine::SceneObject* o = Node(buttonPath + "/Label");
        auto* label = o ? o->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    void Tap(const std::string& path) {
        Engine::SceneObject* o = Node(path);
        ASSERT_TRUE(o) << path;
        Engine::UI::EventListener::Get(o)->HandleClick();
        Frames(2);
    }
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            world.Step(1, dt);
            TimeTaskManager::instance().Update();
        }
    }
    std::vector<int> SentIds() const {
        std::vector<int> ids;
        for (const auto& f : sent.Frames())
            ids.push_back(f.id);
        return ids;
    }
    template <class M>
    std::vector<M> SentOf(ProtoNetWorkMessage::GameCode code) const {
        std::vector<M> out;
        for (const auto& f : sent.Frames())
            if (f.id == static_cast<int>(code)) {
                M m;
                m.ParseFromString(f.body);
                out.push_back(m);
            }
        return out;
    }

    SentFrames sent;
    std::vector<std::string> messages;
};
