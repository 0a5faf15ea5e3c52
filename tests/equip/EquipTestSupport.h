/*
 * Gives equipment tests a player to work on and a way to feed server messages to their handlers. A
 * test builds an item record, puts the item into the bag or a worn slot, delivers a message and
 * then looks at the player or at the collected texts. The player is reached through the global
 * game data, so items go to the same object that the handlers can reach.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../helpers/HelpersTestSupport.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "items/model/Item.h"
#include "protocol/records.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/PlayerData.h"

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void Deliver(const M& message) {
    // Going through bytes makes the handler parse the message itself. It runs before Deliver
    // returns, so results can be checked right after.
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// A player with a 50-cell bag, items made per test, and the floating messages shown.
class EquipTest : public HelpersTest {
protected:
    void SetUp() override {
        HelpersTest::SetUp();
        Player().m_items.set_CurGridNum(50);
        // The lambda holds this, so TearDown must remove the listener under the same key before
        // the fixture is destroyed.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        HelpersTest::TearDown();
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    static ProtoNetWorkMessage::item_info Record(std::int64_t uid, int itemId, int slot, int count = 1) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(count);
        r.set_index(slot);
        return r;
    }
    static std::shared_ptr<Item> Bag(const ProtoNetWorkMessage::item_info& r) {
        auto item = std::make_shared<Item>(r);
        EXPECT_TRUE(Player().m_items.AddItem(item));
        return item;
    }
    // Writes the slot directly, without the checks that AddItem may make in Bag.
    static std::shared_ptr<Item> Worn(std::size_t slot, const ProtoNetWorkMessage::item_info& r) {
        auto item = std::make_shared<Item>(r);
        Player().m_equips.m_equips[slot].m_Item = item;
        return item;
    }

    std::vector<std::string> messages;
};
