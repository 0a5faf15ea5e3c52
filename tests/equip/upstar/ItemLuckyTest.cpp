/*
 * Checks that a pushed luck value reaches the worn or carried item with its uid, and that a push
 * without a positive uid is read as a failure code. SetUp loads five failure texts and records the
 * items announced through BlessChoose, and Push sends messages through the real handler.
 */
#include <memory>
#include <string>
#include <vector>

#include "../EquipTestSupport.h"
#include "equip/upstar/Processergs2c_item_lucky.h"
#include "protocol/block_16xxx.pb.h"

namespace {

class ItemLuckyTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        // Code k is shown with text 304402007 + k, so code 3 reads 304402010.
        for (int k = 1; k <= 5; ++k)
            Text(304402007 + k, "lucky fail " + std::to_string(k));
        UIEM::instance().AddEvent<std::shared_ptr<Item>>(
            UIEventEnum::BlessChoose, this, nullptr,
            [this](std::shared_ptr<Item> i) { blessed.push_back(i); });
    }
    void TearDown() override {
        // The listener holds this fixture, while the event manager is a singleton that outlives
        // it.
        UIEM::instance().RemoveEvent<std::shared_ptr<Item>>(UIEventEnum::BlessChoose, this, nullptr);
        EquipTest::TearDown();
    }
    static void Push(std::int64_t uid, int lucky) {
        ProtoNetWorkMessage::gs2c_item_lucky msg;
        msg.set_item_id(uid);
        msg.set_lucky(lucky);
        Deliver<NetWorkMessage::Processergs2c_item_lucky>(msg);
    }
    std::vector<std::shared_ptr<Item>> blessed;
};

TEST_F(ItemLuckyTest, FailureCodesShowTheirTextAndChangeNothing) {
    const auto worn = Worn(0, Record(5, 10010001, 0));
    worn->set_LuckValue(4);
    // With a uid of 0 or below, the lucky field carries a code. 1 to 5 have texts; 0 and 6 lie
    // just outside and fall back to the bare number.
    const struct {
        std::int64_t uid;
        int code;
        const char* text;
    } cases[] = {{0, 3, "lucky fail 3"},
                 {-7, 1, "lucky fail 1"},
                 {0, 5, "lucky fail 5"},
                 {0, 0, "error == 0"},
                 {0, 6, "error == 6"}};
    for (const auto& c : cases) {
        messages.clear();
        Push(c.uid, c.code);
        EXPECT_EQ(messages, std::vector<std::string>{c.text}) << c.code;
    }
    EXPECT_EQ(worn->LuckValue(), 4);
    EXPECT_TRUE(blessed.empty());
}

TEST_F(ItemLuckyTest, WornThenBagItemTakesTheValueEvenWhenLower) {
    const auto worn = Worn(0, Record(5, 10010001, 0));
    const auto carried = Bag(Record(6, 10010001, 0));
    worn->set_LuckValue(7);
    carried->set_LuckValue(2);
    // The pushed value replaces the old one: 7 drops to 3, and 2 rises to 4.
    Push(5, 3);
    Push(6, 4);
    EXPECT_EQ(worn->LuckValue(), 3);
    EXPECT_EQ(carried->LuckValue(), 4);
    ASSERT_EQ(blessed.size(), 2u);
    EXPECT_EQ(blessed[0], worn);
    EXPECT_EQ(blessed[1], carried);
    // Neither worn nor carried: nothing.
    Push(99, 9);
    EXPECT_EQ(blessed.size(), 2u);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
