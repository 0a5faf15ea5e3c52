/*
 * Checks how server messages change the player's record and what the UI hub is told about it. Some
 * messages are handed straight to PlayerData, while others go through Deliver as bytes, so that
 * parsing and the registered handler are covered too. The record is the one held by GameGlobalData
 * and exists without a unit; tests that need a unit on the map make one with MakeUnit. What the
 * hub announces is collected in Heard and compared with the stored values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "tasks/ChengJiuManager.h"
#include "ui/framework/UIEventManager.h"
#include "world/combat/MainCharacterBuffs.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/player/MainCharacterDeadState.h"
#include "world/player/PlayerData.h"
#include "world/player/PlayerProcessers.h"

namespace {

// Sends a message the way the network would: serialise it, let the handler from H's builder parse
// the bytes, process it, then release it. The handler must not be touched after Release. The
// function returns void because ASSERT_TRUE needs that.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    // If parsing fails, the assertion leaves Deliver before anything is processed, but the calling
    // test itself carries on.
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// What the UI hub heard.
struct Heard {
    std::vector<std::string> messages;
    // Pairs of current and maximum HP in the order heard, so repeated announcements of the same
    // values can be counted.
    std::vector<std::pair<int, int>> hp;
    int moneyChanges = 0;
    int guildRefresh = 0;

    void Message(const std::string& text) { messages.push_back(text); }
    void Hp(std::int32_t hpValue, std::int32_t maxHp) { hp.emplace_back(hpValue, maxHp); }
    void Money(PlayerData* p) {
        (void)p;
        ++moneyChanges;
    }
    void Guild() { ++guildRefresh; }
};

}  // namespace

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // Each text is replaced by its own id plus the argument, so a heard message shows both
        // which entry was chosen and the amount put in, as in "100001008:50".
        for (int id : {100001001, 100001002, 100001007, 100001008})
            LanguageManager::instance().m_language.InsertOrAssign(id, std::to_string(id) + ":{0}");
        auto& hub = UIEM::instance();
        hub.AddEvent(UIEventEnum::NewMessage, &heard, &Heard::Message);
        hub.AddEvent(UIEventEnum::MainHeadHpInfoChange, &heard, &Heard::Hp);
        hub.AddEvent(UIEventEnum::MainPlayerMoneyChange, &heard, &Heard::Money);
        hub.AddEvent(UIEventEnum::RefreshGuildWareHouseDevote, &heard, &Heard::Guild);
    }
    // Heard is a member of the fixture, so the hub must forget its address before the fixture goes
    // away.
    void TearDown() override {
        auto& hub = UIEM::instance();
        hub.RemoveEvent(UIEventEnum::NewMessage, &heard, &Heard::Message);
        hub.RemoveEvent(UIEventEnum::MainHeadHpInfoChange, &heard, &Heard::Hp);
        hub.RemoveEvent(UIEventEnum::MainPlayerMoneyChange, &heard, &Heard::Money);
        hub.RemoveEvent(UIEventEnum::RefreshGuildWareHouseDevote, &heard, &Heard::Guild);
    }
    PlayerData& player() { return GameGlobalData::instance().playerData(); }
    // Steps no frame, so a caller that needs a queued state entered must step the world itself.
    MainCharacterController* MakeUnit() {
        Engine::SceneObject* object = Engine::SceneObject::Create("own");
        auto* holder = object->AddComponent<MainCharacter>();
        auto* unit = object->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        return unit;
    }
    // The value is the new total, not the difference; the handler works out gain or loss against
    // the stored amount.
    static ProtoNetWorkMessage::gs2c_money_changed Money(int type, int value, int reason = 0) {
        ProtoNetWorkMessage::gs2c_money_changed m;
        m.set_money_type(type);
        m.set_money_value(value);
        m.set_change_reason(reason);
        return m;
    }

    Engine::TestWorld world;
    Heard heard;
};

TEST_F(PlayerDataTest, Defaults_CountersCapAtNine_FreeCells) {
    PlayerData fresh;
    EXPECT_EQ(fresh.m_normalEssence, 2000);
    EXPECT_EQ(fresh.m_superiorEssence, 2000);
    // 12 is cut to 9, while 9 and 3 are stored as given, for both counters.
    for (auto [set, stored] : {std::pair{12, 9}, std::pair{9, 9}, std::pair{3, 3}}) {
        fresh.set_YuanDiReviveCount(set);
        fresh.set_QiangLiReviveCount(set);
        EXPECT_EQ(fresh.YuanDiReviveCount(), stored);
        EXPECT_EQ(fresh.QiangLiReviveCount(), stored);
    }
    fresh.ClearCacheReviveCount();
    EXPECT_EQ(fresh.YuanDiReviveCount() + fresh.QiangLiReviveCount(), 0);
    // 60 cells less the 45 items at positions 0 to 44 leave 15 free.
    fresh.m_items.set_CurGridNum(60);
    for (int i = 0; i < 45; ++i) {
        auto item = std::make_shared<Item>();
        item->m_packagePos = i;
        fresh.m_items.AddItem(item);
    }
    EXPECT_EQ(fresh.GetNullBoxCount(), 15);
}

TEST_F(PlayerDataTest, MoneyChange_GainAndLossTexts_SilentGuildReason) {
    player().m_gold = 500;
    player().MoneyChange(Money(2, 500));
    ASSERT_EQ(heard.messages.size(), 1u);
    // The total stays at 500, so the difference is 0, and that takes the loss text, not the gain
    // text.
    EXPECT_EQ(heard.messages[0], "100001002:0");
    player().MoneyChange(Money(2, 20500));
    ASSERT_EQ(heard.messages.size(), 2u);
    // 20500 less 500 is a gain of 20000, which is shown in units of ten thousand as 2万.
    EXPECT_EQ(heard.messages[1], "100001001:2万");
    EXPECT_EQ(player().m_gold, 20500);
    EXPECT_EQ(heard.moneyChanges, 2);

    // With reason 1096 the new total is stored and the money listeners hear of it, but no text
    // appears and the guild refresh is not raised. The next change, from 300 to 250 with reason 0,
    // does both.
    player().MoneyChange(Money(7, 300, 1096));
    EXPECT_EQ(player().m_league_devote(), 300);
    EXPECT_EQ(heard.messages.size(), 2u);
    EXPECT_EQ(heard.guildRefresh, 0);
    EXPECT_EQ(heard.moneyChanges, 3);
    player().MoneyChange(Money(7, 250));
    EXPECT_EQ(heard.messages.back(), "100001008:50");
    EXPECT_EQ(heard.guildRefresh, 1);
    // An unknown type changes nothing but still tells the money listeners.
    player().MoneyChange(Money(99, 7));
    // Five calls, five notifications: the unchanged amount, the silent reason and the unknown type
    // are all counted.
    EXPECT_EQ(heard.moneyChanges, 5);
}

TEST_F(PlayerDataTest, Init_HonorIsAlsoTheGoldBook_ListsRefilled_MonthCardsLastValueWins) {
    ProtoNetWorkMessage::gs2c_player_property msg;
    // One field fills two: m_honor and m_goldBook both become 350, independent of the gold field.
    msg.set_honor(350);
    msg.set_gold(42);
    msg.set_speed(600);
    msg.set_level(10);
    msg.set_attack_speed(1000);
    auto* ba = msg.add_ba_equips();
    ba->set_type(3);
    ba->add_items()->set_item_id(77);
    msg.add_sbk_equips()->set_part(2);
    auto* f = msg.add_fashions();
    f->set_part(1);
    f->set_fashion_id(5);
    player().Init(msg);
    EXPECT_EQ(player().m_honor, 350);
    EXPECT_EQ(player().m_goldBook, 350);
    EXPECT_EQ(player().m_gold, 42);
    EXPECT_FLOAT_EQ(player().m_info.m_speed, 6.0f);
    EXPECT_NEAR(player().m_info.m_attackSpeedPer, 0.8113f, 1e-4f);
    EXPECT_NEAR(player().m_info.m_animationSpeed, 1.2326f, 1e-4f);
    ASSERT_NE(player().GetSbkEquipMent(2), nullptr);
    // A part the message did not contain gives null, so callers have to check the result.
    EXPECT_EQ(player().GetSbkEquipMent(1), nullptr);
    ASSERT_NE(player().GetFashionInfoByPart(1), nullptr);
    EXPECT_EQ(player().GetFashionInfoByPart(1)->fashion_id(), 5);

    // Ba equipment: a new type makes an entry, the same type appends; the id list is one list.
    ProtoNetWorkMessage::item_info item;
    item.set_item_id(88);
    // The index is not changed before the second add, so items 88 and 89 both sit at index 4 under
    // type 9.
    item.set_index(4);
    player().AddBaEquipDataByType(9, item);
    item.set_item_id(89);
    player().AddBaEquipDataByType(9, item);
    EXPECT_EQ(player().m_BaEquips.size(), 2u);
    const auto& first = player().GetBaEuipedIdListByType(9);
    EXPECT_EQ(first, (std::vector<std::int32_t>{88, 89}));
    const auto& again = player().GetBaEuipedIdListByType(3);
    // Both calls return the same list, refilled for the type asked. After this call the earlier
    // reference shows 77 as well, so a caller who wants to keep a result must copy it.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again, (std::vector<std::int32_t>{77}));
    // Removes by type and index: both items share index 4, so one call empties the list for type
    // 9.
    player().RemoveBaEquipMent(9, 4);
    EXPECT_TRUE(player().GetBaEuipedIdListByType(9).empty());
    EXPECT_EQ(player().m_BaEquips.size(), 2u);  // the emptied entry stays

    ProtoNetWorkMessage::gs2c_time_card_info cards;
    // Type 1 comes twice, first with 30 days and then with 12; the map ends up holding 12.
    for (auto [type, days] : {std::pair{1, 30}, std::pair{2, 5}, std::pair{1, 12}, std::pair{3, 7}}) {
        auto* c = cards.add_time_card_infos();
        c->set_type(type);
        c->set_left_day(days);
    }
    player().InitMonth(cards);
    EXPECT_EQ(player().CardInfo(), (std::map<std::int32_t, std::int32_t>{{1, 12}, {2, 5}, {3, 7}}));
}

TEST_F(PlayerDataTest, AttackSpeedFactor) {
    struct Row {
        int a, level;
        float factor;
    };
    for (const Row& row : {Row{0, 1, 1.0f}, Row{1000, 10, 0.8113f}, Row{300, 50, 0.9691f}}) {
        GamePlayerInfo info;
        info.SetAttackSpeed(row.a, row.level);
        EXPECT_NEAR(info.m_attackSpeedPer, row.factor, 1e-4f) << row.a;
        // The animation speed is the reciprocal of the factor: 0.8113 gives about 1.2326. The
        // tolerance is wider because the expected factor is itself rounded to four places.
        EXPECT_NEAR(info.m_animationSpeed, 1.0f / row.factor, 1e-3f);
    }
    // A negative attack speed from the server must not reverse every animation.
    GamePlayerInfo bad;
    // A value below zero gives the same factor, 1, as an attack speed of 0.
    bad.SetAttackSpeed(-334, 1);
    EXPECT_FLOAT_EQ(bad.m_attackSpeedPer, 1.0f);
    // Nor may the largest level overflow the divisor: the factor is then all but 1.
    bad.SetAttackSpeed(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max());
    EXPECT_NEAR(bad.m_attackSpeedPer, 1.0f, 1e-4f);
}

// Follows one property message through three situations: a rise in HP, a fall, and no unit on the
// map. The type number selects the value that is written.
TEST_F(PlayerDataTest, SingleProperty_HpRiseIsHeardTwice_AFallOnce_NoUnitStillKeepsTheValue) {
    MainCharacterController* unit = MakeUnit();
    unit->Info().m_objType = eObjectType::NTYPE_PLAYER;
    unit->Info().m_HP = 500;
    unit->Info().m_maxHP = 1000;
    ProtoNetWorkMessage::gs2c_player_single_property msg;
    msg.set_type(6);
    msg.set_value(800);
    Deliver<NetWorkMessage::Processergs2c_player_single_property>(msg);
    EXPECT_EQ(heard.hp, (std::vector<std::pair<int, int>>{{800, 1000}, {800, 1000}}));
    EXPECT_EQ(player().m_info.m_HP, 800);
    // Cleared so that the count below covers the fall from 800 to 500 alone.
    heard.hp.clear();
    msg.set_value(500);
    Deliver<NetWorkMessage::Processergs2c_player_single_property>(msg);
    EXPECT_EQ(heard.hp.size(), 1u);

    // A map is loading: no unit, but the record takes the value for the next unit.
    Engine::DestroyNow(unit->sceneObject());
    // DestroyNow takes effect at once, without a frame, so the messages below really meet a game
    // without a unit.
    ASSERT_EQ(MainCharacter::instance(), nullptr);
    msg.set_value(321);
    Deliver<NetWorkMessage::Processergs2c_player_single_property>(msg);
    EXPECT_EQ(player().m_info.m_HP, 321);
    msg.set_type(20);
    msg.set_value(650);
    Deliver<NetWorkMessage::Processergs2c_player_single_property>(msg);
    EXPECT_FLOAT_EQ(player().m_info.m_speed, 6.5f);
    // Type 43 ends up in ChengJiuManager, and it too gets there without a unit.
    msg.set_type(43);
    msg.set_value(88);
    Deliver<NetWorkMessage::Processergs2c_player_single_property>(msg);
    EXPECT_EQ(ChengJiuManager::instance().currentChengJiuPoint, 88);
}

// Return codes 0 and 3 bring the unit back to idle; 1, 2 and the unlisted 9 leave it dead.
TEST_F(PlayerDataTest, ReviveAnswer_ZeroAndThreeRevive_OthersDoNot) {
    struct Row {
        int ret;
        bool revived;
    };
    for (const Row& row : {Row{0, true}, Row{1, false}, Row{2, false}, Row{3, true}, Row{9, false}}) {
        SCOPED_TRACE(row.ret);
        MainCharacterController* unit = MakeUnit();
        // The dead state is only queued here; the step after it makes it the running state, so the
        // answer meets a unit that is really dead.
        unit->m_fsmMachine.NextState(std::make_shared<MainCharacterDeadState>(false));
        world.Step(1, 0.02f);
        // Set after the step, so the flag is true whatever entering the state did to it.
        unit->m_dead = true;
        ProtoNetWorkMessage::gs2c_recover_life msg;
        msg.set_ret_code(row.ret);
        Deliver<NetWorkMessage::Processergs2c_recover_life>(msg);
        // A revive changes state through the machine, so a frame has to pass before the idle state
        // can be checked.
        world.Step(1, 0.02f);
        EXPECT_EQ(unit->m_fsmMachine.IsState(CharacterStateType::IDLE_STATE), row.revived);
        EXPECT_EQ(unit->m_dead, !row.revived);
        // Removes this row's unit before the next one is made, so the next answer cannot reach a
        // leftover unit.
        Engine::DestroyNow(unit->sceneObject());
    }
}
