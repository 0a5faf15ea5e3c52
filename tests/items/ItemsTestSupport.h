/*
 * Gives item tests a common base fixture. A test loads its item definitions with Items(), builds
 * server records or items from them, works on the player's bag, and reads from events which UI
 * keys were raised and in what order. Watch() must be called before the action under test, since
 * only later raises are recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/TableWriter.h"
#include "config/tables/Items.h"
#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "items/model/Item.h"
#include "platform/Log.h"
#include "platform/Singletons.h"
#include "platform/TestWorld.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// A fresh engine and singletons, a quiet log, texts that show their arguments, and helpers to write item rows
// and records.
class ItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        // The {0} and {1} places let a test see in the finished text which arguments were passed
        // in.
        LanguageManager::instance().m_language.InsertOrAssign(302102024, "gain {0} {1}");
        LanguageManager::instance().m_language.InsertOrAssign(1013274, "decomposed {0}");
    }

    // A test names only the columns it cares about: {7, 3} is item 7 of type 3, with quality 1,
    // sex 2 and overlay 99 left at their defaults.
    struct Row {
        int id = 0, type = 0, detail = 0, quality = 1, equipment = 0, useLevel = 0, career = 0, sex = 2,
            useType = 0, overlay = 99, param1 = 0;
    };
    static void Items(std::initializer_list<Row> rows) {
        // The rows are written out as table bytes and read back by the manager's own loader, so
        // tests look up definitions in the usual way. Names follow from the id: row 7 is called
        // "item7".
        TableWriter w;
        for (const Row& r : rows) {
            ItemDef row;
            row.m_id = r.id;
            row.m_type = r.type;
            row.m_detailtype = r.detail;
            row.m_quality = r.quality;
            row.m_equipment = r.equipment;
            row.m_uselevel = r.useLevel;
            row.m_usecareer = r.career;
            row.m_usesex = r.sex;
            row.m_usetype = r.useType;
            row.m_overlaycnt = r.overlay;
            row.m_param1 = r.param1;
            row.m_name = "item" + std::to_string(r.id);
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static ProtoNetWorkMessage::item_info Record(std::int64_t uid, int itemId, int count, int index) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(index);
        return r;
    }
    // Only builds the item; nothing here puts it into Bag().
    static std::shared_ptr<Item> Owned(std::int64_t uid, int itemId, int count, int index) {
        return std::make_shared<Item>(Record(uid, itemId, count, index));
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ItemManager& Bag() { return Player().m_items; }

    // Every raise of the keys, in order, by key name; each key is heard with the arguments it is
    // raised with (an item, a slot or part, or none).
    void Watch(std::initializer_list<UIEventEnum> keys) {
        for (UIEventEnum key : keys) {
            // Each listener keeps its own copy of the name, because this local is gone by the time
            // the key is raised.
            const std::string name = UIEventManager::KeyName(key);
            auto& hub = UIEM::instance();
            switch (key) {
                case UIEventEnum::MainPlayerBagAdd:
                case UIEventEnum::WHouseBagAdd:
                case UIEventEnum::MainPlayerBagChange:
                case UIEventEnum::Transmigrate_AutoUseItem:
                    hub.AddEvent<std::shared_ptr<Item>>(
                        key, this, nullptr,
                        [this, name](const std::shared_ptr<Item>&) { events.push_back(name); });
                    break;
                case UIEventEnum::MainPlayerBagRemove:
                case UIEventEnum::WHouseBagRemove:
                case UIEventEnum::UnlockPackage:
                case UIEventEnum::MainPlayerEquipChange:
                case UIEventEnum::BLL_UI_UpdateQuickItemNumber:
                    hub.AddEvent<std::int32_t>(key, this, nullptr,
                                               [this, name](std::int32_t) { events.push_back(name); });
                    break;
                // This listener takes no arguments. A key that is raised with one belongs in a
                // case above, under the type it carries.
                default:
                    hub.AddEvent<>(key, this, nullptr, [this, name] { events.push_back(name); });
                    break;
            }
        }
    }
    // Built together with the fixture and so before SetUp, which already uses the log and the
    // language singleton.
    Engine::TestWorld world;
    std::vector<std::string> events;
};
