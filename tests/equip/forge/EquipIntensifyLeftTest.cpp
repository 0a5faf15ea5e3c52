/*
 * Runs the forge's strengthen and revert pages on the real window layout and follows a request
 * from the button to the server's answer. SetUp loads the tables and opens the user interface,
 * Open brings up the forge, Select puts an item on both pages at once, and Handle passes a
 * hand-made reply to its processer. Between request and reply stands ForgeSentItems, which
 * remembers the item asked about, so an answer reaches that item even when the page shows another
 * by then. Tests compare item levels and caps, labels, sent frames, floating messages and the
 * spending reported to the tracker.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../helpers/HelpersTestSupport.h"
#include "../../ui/UITestWorld.h"
#include "config/ItemDefManager.h"
#include "config/LanguageManager.h"
#include "config/Strength_costDefManager.h"
#include "config/TableWriter.h"
#include "config/tables/Enhancement.h"
#include "config/tables/Items.h"
#include "config/tables/TasksGuide.h"
#include "core/GameGlobalData.h"
#include "core/TrackEventManager.h"
#include "equip/forge/EquipIntensifyLeft.h"
#include "equip/forge/EquipRevertLeft.h"
#include "equip/forge/ForgeCurrent.h"
#include "equip/forge/ForgeProcessers.h"
#include "equip/forge/ForgeSentItems.h"
#include "equip/forge/UIForge.h"
#include "items/store/EquipPart.h"
#include "items/windows/ItemCellRules.h"
#include "login/StoreReviewMgr.h"
#include "login/sdk/TrackGameSDKManager.h"
#include "platform/Log.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace {

using ProtoNetWorkMessage::GameCode;

constexpr int kSword = 201;  // quality 4, use level 60, cap 8 in its row
constexpr int kRing = 202;   // quality 4, use level 61
// Each one used adds the row's m_rate_item_add to the rate. Rates count in ten-thousandths, so
// 1000 is 10 % and 10000 is certainty.
constexpr int kRateItem = 301;

// One price row serves two purposes: m_coin, m_rate and m_rate_item_add belong to strengthening up
// to its level, the m_release fields to reverting an item that stands at that level.
Strength_costDef Row(int id, int coin, int rate, int rateAdd, int releaseType, int release,
                     const char* value) {
    Strength_costDef row;
    row.m_iD = id;
    row.m_coin = coin;
    row.m_value = value;
    row.m_rate = rate;
    row.m_rate_item_id = kRateItem;
    row.m_rate_item_add = rateAdd;
    row.m_release_costType = releaseType;
    row.m_release_cost = release;
    return row;
}

class EquipIntensifyLeftTest : public UITest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        StoreReviewMgr::ResetStatics();
        TableWriter unlock;
        UnlockDef open;
        open.m_id = 2;
        open.m_unlockType = 2;
        open.m_level = 1;
        open.SavePublicData(unlock);
        UnlockDefManagerInstance::instance().LoadBytes(unlock.Take());
        TableWriter items;
        // The columns are item id, quality, equipment, use level and star limit. The rate item
        // gets another type than the two pieces and is the only one that stacks.
        const int defs[][5] = {{kSword, 4, 1, 60, 8}, {kRing, 4, 9, 61, 8}, {kRateItem, 1, 0, 1, 0}};
        for (const auto& d : defs) {
            ItemDef def;
            def.m_id = d[0];
            def.m_type = d[0] == kRateItem ? 4 : 3;
            def.m_quality = d[1];
            def.m_equipment = d[2];
            def.m_uselevel = d[3];
            def.m_starLimit = d[4];
            def.m_usesex = 2;
            def.m_overlaycnt = d[0] == kRateItem ? 99 : 1;
            def.m_name = "item" + std::to_string(d[0]);
            def.SavePublicData(items);
        }
        ItemDefManagerInstance::instance().LoadBytes(items.Take());
        TableWriter costs;
        // Rows exist for levels 1 to 3 of the sword alone. Strengthening reads the row of the next
        // level, so a level 2 sword costs 700 from 4603, while reverting it reads 4602 and costs
        // 200.
        for (const Strength_costDef& row :
             {Row(4601, 500, 3500, 1000, 3, 100, "7,3"), Row(4602, 500, 9000, 500, 3, 200, "7,6"),
              Row(4603, 700, 2000, 1000, 2, 300, "7,9")})
            row.SavePublicData(costs);
        Strength_costDefManagerInstance::instance().LoadBytes(costs.Take());
        Player().m_info.m_level = 60;
        Player().m_items.set_CurGridNum(50);
        // Bound coin covers the coin prices above unless a test lowers it, and the other purse
        // starts empty, so a test sees which of the two was enough.
        Player().m_bindCoin = 10000;
        Player().m_coin = 0;
        Start({{"UIForge", DataFile("UI/UIForge.xml")}, {"UICommonHint", Layout("UICommonHint")}});
        // The listener writes into this fixture, while the event manager is a singleton that
        // outlives it, hence the removal in TearDown.
        UIEM::instance().AddEvent<std::string>(UIEventEnum::NewMessage, this, nullptr,
                                               [this](const std::string& t) { messages.push_back(t); });
    }
    void TearDown() override {
        UIEM::instance().RemoveEvent<std::string>(UIEventEnum::NewMessage, this, nullptr);
        // Two tests add this listener with a reference to a local list and leave its removal to
        // this place. For the other tests there is nothing to remove.
        TrackEM::instance().RemoveEvent<std::string, std::int32_t, float, AssetType>(
            TrackEventEnum::AssetChange, this, nullptr);
        // Some tests end with requests still unanswered; left in place, they would be matched with
        // the first replies of the next test.
        ForgeSentItems::instance().Clear();
    }
    static PlayerData& Player() { return GameGlobalData::instance().playerData(); }
    // Level and cap are set in the record itself, so any pair can be built, even one that
    // strengthening would not reach. The item belongs to neither the bag nor the worn equipment
    // until Carry or Wear puts it there.
    static std::shared_ptr<Item> Make(std::int64_t uid, int itemId, int level, int cap, int slot = 0) {
        ProtoNetWorkMessage::item_info r;
        r.set_id(uid);
        r.set_item_id(itemId);
        r.set_count(1);
        r.set_index(slot);
        r.set_strong_level(level);
        r.set_stars_limit(cap);
        return std::make_shared<Item>(r);
    }
    // Puts the item straight into the weapon slot. Worn and carried pieces matter because a
    // request tells them apart by its index, 2 for worn and 1 for the bag.
    std::shared_ptr<Item> Wear(std::int64_t uid, int level, int cap) {
        auto item = Make(uid, kSword, level, cap);
        Player().m_equips.m_equips[static_cast<std::size_t>(EquipPart::Weapon)].m_Item = item;
        return item;
    }
    std::shared_ptr<Item> Carry(std::int64_t uid, int itemId, int level, int cap, int slot) {
        auto item = Make(uid, itemId, level, cap, slot);
        Player().m_items.AddItem(item);
        return item;
    }
    // The forge opened on its strengthen tab; the page of the layout.
    EquipIntensifyLeft* Open() {
        UIForge* window = ui().OpenUI<UIForge>();
        // The page is looked up only after some frames, once the window has had time to build its
        // panels. A null result means that it did not open, so tests assert on it.
        world.Step(6, 1.0f / 30.0f);
        ForgeCurrent* host = window ? window->forge.Get() : nullptr;
        return host ? host->IntensifyPanel->GetComponentInChildren<EquipIntensifyLeft>(true) : nullptr;
    }
    // The revert page lies under the same panel as the strengthen page, so the forge must have
    // been opened with Open before this is called.
    EquipRevertLeft* RevertPage() {
        UIForge* window = ui().GetUI<UIForge>();
        ForgeCurrent* host = window ? window->forge.Get() : nullptr;
        return host ? host->IntensifyPanel->GetComponentInChildren<EquipRevertLeft>(true) : nullptr;
    }
    // The two pages listen to separate events. Raising both keeps them on the same item, and a
    // null item clears the choice.
    static void Select(const std::shared_ptr<Item>& item) {
        UIEM::instance().OnEvent(UIEventEnum::EquipIntensifyItemChange, item);
        UIEM::instance().OnEvent(UIEventEnum::EquipRevertItemChange, item);
    }
    // Runs the processer directly on a copy of the message, without a connection, so its effects
    // are complete when the call returns.
    template <class H, class M>
    static void Handle(const M& msg) {
        H handler;
        handler.m_ProtoObj = std::make_shared<M>(msg);
        handler.process();
    }
    static std::string Text(const EquipIntensifyLeft::LabelRef& label) {
        return label.Get() ? label->text() : "<none>";
    }
    std::vector<std::string> messages;
};

TEST_F(EquipIntensifyLeftTest, NothingToStrengthen_SaysSoAndPointsAtNoList_ElseAsksForAChoice) {
    LanguageManager::instance().m_language.InsertOrAssign(1091917, "choose a piece");
    LanguageManager::instance().m_language.InsertOrAssign(1091939, "nothing to strengthen");
    // A new player: nothing worn or carried of use level 10 or more, an empty list beside the page.
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    // The text sits on the same object that is shown and hidden, so the object gives the
    // visibility and its label the wording.
    Engine::UI::Label* hint = page->mShowLabel.Get()->GetComponent<Engine::UI::Label>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(page->mShowLabel->active());
    EXPECT_EQ(hint->text(), "nothing to strengthen");
    EXPECT_FALSE(page->m_arrow->active());
    // With a piece to pick and none picked, the page asks for one and points at the list.
    Wear(11, 0, 8);
    Select(nullptr);
    // Wearing one piece of use level 60 is enough to change the hint, since there is now something
    // to choose although nothing is chosen.
    EXPECT_EQ(hint->text(), "choose a piece");
    EXPECT_TRUE(page->m_arrow->active());
}

// The star rows (forge, runes, skills, treasures, the dragon) set one sprite for a lit star and
// another for one not reached: the shipped atlas must draw the first filled and the second hollow.
// A cell's better-piece mark is an arrow up.
TEST_F(EquipIntensifyLeftTest, Marks_TheShippedAtlasDrawsStarsAndTheBetterPieceArrowAsTheyAreMeant) {
    // Reads the atlas from the build directory, so the data pack has to be built before this test
    // can pass.
    std::ifstream in(std::string(ORRIN_BINARY_DIR) + "/resources/Common.atlas");
    ASSERT_TRUE(in) << "the data pack is not built";
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto atlas = Engine::UI::Atlas::Parse("UIAtlas/Common", "Common.atlas", text.str(), error);
    ASSERT_TRUE(atlas) << error;
    const Engine::UI::AtlasSprite* lit = atlas->GetSprite(EquipIntensifyLeft::kStarOn);
    const Engine::UI::AtlasSprite* unlit = atlas->GetSprite(EquipIntensifyLeft::kStarOff);
    ASSERT_TRUE(lit && unlit);
    // The captions are the glyphs drawn for the sprites: a filled star, a hollow star and, further
    // down, a triangle pointing up.
    EXPECT_EQ(lit->caption, "\u2605");
    EXPECT_EQ(unlit->caption, "\u2606");
    const Engine::UI::AtlasSprite* better = atlas->GetSprite(ItemCellRules::kUpArrow);
    ASSERT_TRUE(better);
    EXPECT_EQ(better->caption, "\u25b2");
}

TEST_F(EquipIntensifyLeftTest, Key_DigitsWrittenOneAfterTheOther) {
    struct Case {
        int itemId, level, key;
    };
    // Use level 61, level 3 and use level 6, level 13 meet at one key.
    for (const Case c :
         {Case{kSword, 3, 4603}, Case{kRing, 3, 4613}, Case{kSword, 13, 46013}, Case{kSword, 99999999, 0}}) {
        SCOPED_TRACE(c.key);
        // The key is quality, use level and level joined as digits: 4, 60 and 3 give 4603, and
        // level 13 gives 46013. With level 99999999 the number no longer fits an int and the key
        // is 0. The level is passed in, so the item's own level of 0 plays no part.
        EXPECT_EQ(EquipIntensifyLeft::Key(*Make(1, c.itemId, 0, 0), c.level), c.key);
    }
}

TEST_F(EquipIntensifyLeftTest, Button_ChecksInOrderEitherPurseAloneThenTheRequest) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    // Each of the first three presses stops at a different check: no item chosen, then the cap
    // reached, then too little money. The three messages are compared together further down, which
    // also fixes their order.
    Select(nullptr);
    page->IncreaseCallBack();
    auto worn = Wear(1, 2, 2);
    Select(worn);
    page->IncreaseCallBack();                  // at its cap
    EXPECT_EQ(Text(page->m_moneyNum), "700");  // the cost view still shows
    auto carried = Carry(2, kSword, 1, 8, 0);
    Select(carried);
    // 300 and 400 together would cover the price of 500, but the purses are not added up, so the
    // press is refused.
    Player().m_bindCoin = 300;
    Player().m_coin = 400;
    UIEM::instance().OnEvent(UIEventEnum::UpdateConsumeLabel);
    page->IncreaseCallBack();  // 500 is more than either purse
    EXPECT_EQ(messages, (std::vector<std::string>{"800006", "70044", "70052"}));
    EXPECT_TRUE(sent.Frames().empty());
    // Now the second purse alone covers 500 and the request goes out, although the price stays red
    // because the colour looks at bound coin only.
    Player().m_coin = 600;
    page->IncreaseCallBack();
    EXPECT_EQ(page->m_moneyNum->color(), (Engine::Color{1, 0, 0, 1}));  // bound coin alone falls short
    // With the cap raised from 2 to 8 the level 2 piece can go on, and 700 bound coin meets its
    // price of 700 exactly.
    worn->UpdateCurrentStarLimit(8);
    Select(worn);
    Player().m_bindCoin = 700;
    page->IncreaseCallBack();
    const auto frames = sent.Frames();
    ASSERT_EQ(frames.size(), 2u);
    struct Want {
        int index;
        std::int64_t uid;
    };
    // The carried piece was asked for first, with index 1 and uid 2, then the worn one with index
    // 2 and uid 1.
    const Want wants[] = {{1, 2}, {2, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(frames[i].id, static_cast<int>(GameCode::cmd_c2gs_equip_intensify));
        ProtoNetWorkMessage::c2gs_equip_intensify ask;
        ASSERT_TRUE(ask.ParseFromString(frames[i].body));
        EXPECT_EQ(ask.index(), wants[i].index);
        EXPECT_EQ(ask.equip_id(), wants[i].uid);
    }
    EXPECT_EQ(page->m_costCoin, 700);
    // No reply has come, so both requests are still waiting for theirs.
    EXPECT_EQ(ForgeSentItems::instance().Waiting(ForgeSentItems::Intensify), 2u);
}

TEST_F(EquipIntensifyLeftTest, RateItems_AddFullStopsAtCertaintyOrTheBag) {
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    ProtoNetWorkMessage::item_info stack;
    stack.set_id(50);
    stack.set_item_id(kRateItem);
    stack.set_count(3);
    stack.set_index(5);
    Player().m_items.AddItem(std::make_shared<Item>(stack));
    struct Case {
        int level, used;
        const char* rate;
    };
    // 9000 + 2 x 500 reaches 100 %; 2000 + 3 x 1000 runs out of items at 50 %.
    for (const Case c : {Case{1, 2, "100%"}, Case{2, 3, "50%"}}) {
        SCOPED_TRACE(c.level);
        // Choosing an item starts the count of rate items again from 0, so the cases do not add
        // up.
        Select(Make(7, kSword, c.level, 8));
        page->AddFull();
        EXPECT_EQ(page->m_OreNum, c.used);
        EXPECT_EQ(Text(page->m_oddsValue), c.rate);
        // The label shows the items put in over the number owned, 3 in the bag here.
        EXPECT_EQ(Text(page->m_strongNum), std::to_string(c.used) + "/3");
    }
    // Level 0 reads row 4601: 35 % and 10 % for each item, so two items make 55 % and taking one
    // back leaves 45 %.
    Select(Make(7, kSword, 0, 8));
    page->Add();
    page->Add();
    EXPECT_EQ(Text(page->m_oddsValue), "55%");
    page->Substract();
    EXPECT_EQ(Text(page->m_oddsValue), "45%");
}

TEST_F(EquipIntensifyLeftTest, ReplyCodes_ToTextsEachAppliedToItsOwnItem) {
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    auto asked = Wear(1, 0, 8);
    auto other = Carry(2, kSword, 0, 8, 0);
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{1, "1011333"}, {2, "1013231"}, {3, "1011334"}, {4, "1011668"},
                          {5, "1013232"}, {6, "1011664"}, {7, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        messages.clear();
        // Entered for each round, because a reply is matched with a remembered request. The entry
        // is made here by hand instead of through the button.
        ForgeSentItems::instance().Sent(ForgeSentItems::Intensify, asked->ID());
        Select(other);  // the player moved on before the answer came
        ProtoNetWorkMessage::gs2c_equip_intensify reply;
        reply.set_ret_code(c.code);
        // The refusals carry a cap as well. After the loop it stands on the item asked about, and
        // the one on the page keeps its 8.
        reply.set_stars_limit(5);
        Handle<NetWorkMessage::Processergs2c_equip_intensify>(reply);
        EXPECT_EQ(messages, *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
    EXPECT_EQ(asked->CurrentStarsLimit(), 5);
    EXPECT_EQ(other->CurrentStarsLimit(), 8);
    // A success reaches the asked item; the page keeps showing the other.
    ForgeSentItems::instance().Sent(ForgeSentItems::Intensify, asked->ID());
    // The result code is left unset and so reads as 0, which is the success.
    ProtoNetWorkMessage::gs2c_equip_intensify reply;
    reply.set_strong_level(1);
    auto* bonus = reply.add_base_strong();
    bonus->set_id(7);
    bonus->set_value(3);
    Handle<NetWorkMessage::Processergs2c_equip_intensify>(reply);
    EXPECT_EQ(asked->iStrongLevel(), 1);
    EXPECT_EQ(other->iStrongLevel(), 0);
    EXPECT_EQ(page->m_CurrentItem, other);
    // The page shows the other piece, still at level 0, and for that level the text is empty.
    EXPECT_EQ(Text(page->m_strengLevel), "");
}

TEST_F(EquipIntensifyLeftTest, Stars_LitToTheLevelShownToTheCapAndTheRaiseButton) {
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    // Level 2 with cap 3 gives two lit stars, one unlit, and the fourth hidden, written as a dash
    // in the list below.
    Select(Make(3, kSword, 2, 3));
    std::vector<std::string> stars;
    for (const auto& star : page->m_stars)
        stars.push_back(star->sceneObject()->active() ? star->spriteName() : "-");
    EXPECT_EQ(std::vector<std::string>(stars.begin(), stars.begin() + 4),
              (std::vector<std::string>{EquipIntensifyLeft::kStarOn, EquipIntensifyLeft::kStarOn,
                                        EquipIntensifyLeft::kStarOff, "-"}));
    struct Case {
        int level, cap;
        bool button;
    };
    // The raise button appears at 5/5, where the level has reached the cap. At 5/8 there is room
    // to strengthen, and at 4/5 the cap is not yet reached.
    for (const Case c : {Case{5, 5, true}, Case{5, 8, false}, Case{4, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.cap));
        Select(Make(3, kSword, c.level, c.cap));
        EXPECT_EQ(page->m_StarUpBtn->active(), c.button);
    }
    // A raise granted after the player chose another item reaches the asked one.
    auto asked = Wear(1, 5, 5);
    auto other = Carry(2, kSword, 5, 5, 0);
    ForgeSentItems::instance().Sent(ForgeSentItems::StarsUp, asked->ID());
    Select(other);
    ProtoNetWorkMessage::gs2c_equip_stars_up reply;
    reply.set_stars_limit(6);
    Handle<NetWorkMessage::Processergs2c_equip_stars_up>(reply);
    EXPECT_EQ(asked->CurrentStarsLimit(), 6);
    EXPECT_EQ(other->CurrentStarsLimit(), 5);
    // The piece shown still stands at 5/5, so the raise given to the asked one must not take its
    // button away.
    EXPECT_TRUE(page->m_StarUpBtn->active());
}

TEST_F(EquipIntensifyLeftTest, Revert_WithoutThePriceRowNothingIsAskedOnlyLogged) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    EquipIntensifyLeft* page = Open();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> spent;
    // Collects the amounts reported as spent, so the test can tell when the price is booked as
    // well as how much it is.
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&](const std::string&, const std::int32_t&, const float& amount, const AssetType&) {
            spent.push_back(std::to_string(static_cast<int>(amount)));
        });
    // Both ways are tried, with the confirming tip on and with it switched off, since the missing
    // row must stop the revert before either the tip or the request.
    for (bool remembered : {false, true}) {
        SCOPED_TRACE(remembered);
        if (remembered)
            ui().AddKeyToDontShowAgain("EquipRevertTip");
        Select(Make(4, kSword, 5, 8));  // no row 4605
        page->ReverseCallBack();
        EXPECT_EQ(ui().GetUI<UICommonHint>(), nullptr);
    }
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_TRUE(spent.empty());
    // One log entry for each of the two tries. The count starts from the Clear in SetUp.
    EXPECT_EQ(Engine::Log::Count("Strength_costDef 找不到数据 4605"), 2u);
    // With the row and the tip switched off, the request goes at once.
    Select(Make(4, kSword, 2, 8));
    page->ReverseCallBack();
    const auto frames = sent.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, static_cast<int>(GameCode::cmd_c2gs_equip_revert));
    EXPECT_TRUE(spent.empty()) << "nothing is spent before the server reverts";
    // A refusal spends nothing; the price of a revert the server made is reported once.
    ProtoNetWorkMessage::gs2c_equip_revert reply;
    // The refusal settles the request made above, so the button is pressed once more before the
    // successful reply.
    reply.set_ret_code(1);
    Handle<NetWorkMessage::Processergs2c_equip_revert>(reply);
    EXPECT_TRUE(spent.empty());
    page->ReverseCallBack();
    reply.set_ret_code(0);
    Handle<NetWorkMessage::Processergs2c_equip_revert>(reply);
    // 200 is the release cost of row 4602, the row of the level 2 that the piece had before the
    // revert.
    EXPECT_EQ(spent, (std::vector<std::string>{"200"}));
    // The tip was switched off inside the loop above; this switches it back on.
    ui().RemoveDontShowAgain("EquipRevertTip");
}

// A money change recolours the revert price: a piece with no price row is logged as a table fault,
// but not an unstrengthened one (nothing to revert) nor a full one.
TEST_F(EquipIntensifyLeftTest, RevertPage_RecolourLogsAMissingRowOnlyWhereOneBelongs) {
    ASSERT_NE(Open(), nullptr);
    EquipRevertLeft* page = RevertPage();
    ASSERT_NE(page, nullptr);
    const struct {
        int level;
        const char* key;
        std::size_t logged;
    } cases[] = {{0, "4600", 0}, {20, "46020", 0}, {5, "4605", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Engine::Log::Clear();
        // The uid is built from the level, so each case selects a piece of its own: 10, 30 and 15.
        Select(Carry(10 + c.level, kSword, c.level, 8, 3));
        UIEM::instance().OnEvent(UIEventEnum::UpdateConsumeLabel);
        // Only the key of the selected level is counted, so a line logged for another row would
        // not disturb the result.
        EXPECT_EQ(Engine::Log::Count(std::string("Strength_costDef 找不到数据 ") + c.key), c.logged);
    }
}

TEST_F(EquipIntensifyLeftTest, RevertPage_PriceInItsCurrencyAndTheReplyOnItsOwnItem) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    EquipIntensifyLeft* strengthen = Open();
    ASSERT_NE(strengthen, nullptr);
    EquipRevertLeft* page = RevertPage();
    ASSERT_NE(page, nullptr);
    std::vector<AssetType> kinds;
    TrackEM::instance().AddEvent<std::string, std::int32_t, float, AssetType>(
        TrackEventEnum::AssetChange, this, nullptr,
        [&](const std::string&, const std::int32_t&, const float&, const AssetType& kind) {
            kinds.push_back(kind);
        });
    // The release type of the row picks the currency: 2 is gold, as for this piece, and 3 is bound
    // coin, as for the next.
    auto worn = Wear(1, 3, 8);                 // row 4603: 300 gold
    auto carried = Carry(2, kSword, 2, 5, 0);  // row 4602: 200 bound coin
    Player().m_gold = 100;
    Select(worn);
    EXPECT_EQ(page->m_moneyNum->text(), "300");
    EXPECT_EQ(page->m_costSprite->spriteName(), "ui_common_icon_yuanbao");
    EXPECT_EQ(page->m_moneyNum->color(), (Engine::Color{1, 0, 0, 1}));
    // A price shown in red does not hold the request back: with 100 gold against 300 it is still
    // sent, and it is the first of the two frames below.
    page->RevertCallBack();
    Select(carried);
    EXPECT_EQ(page->m_costSprite->spriteName(), "ui_common_icon_jinbi");
    page->RevertCallBack();
    EXPECT_TRUE(kinds.empty()) << "nothing is spent before the server reverts";
    const auto frames = sent.Frames();
    ASSERT_EQ(frames.size(), 2u);
    ProtoNetWorkMessage::c2gs_equip_revert ask;
    ASSERT_TRUE(ask.ParseFromString(frames[0].body));
    EXPECT_EQ(ask.index(), 2);
    EXPECT_EQ(ask.equip_id(), 1);
    ASSERT_TRUE(ask.ParseFromString(frames[1].body));
    EXPECT_EQ(ask.index(), 1);
    // The first answer is about the worn piece, though the carried one is shown.
    ProtoNetWorkMessage::gs2c_equip_revert reply;
    reply.set_ret_code(0);
    // Two requests wait at this point, the worn piece's ahead of the carried one's, and a reply is
    // taken for the oldest. That is why the choice on the page has no say here.
    Handle<NetWorkMessage::Processergs2c_equip_revert>(reply);
    EXPECT_EQ(kinds, std::vector<AssetType>{AssetType::Gold}) << "the worn piece's price, in gold";
    EXPECT_EQ(worn->iStrongLevel(), 0);
    // The revert takes the level back to 0 but leaves the cap of 8 as it was.
    EXPECT_EQ(worn->CurrentStarsLimit(), 8);
    EXPECT_EQ(carried->iStrongLevel(), 2);
    EXPECT_EQ(page->m_CurrentItem, carried);
    // Back at level 0 the strengthen page shows the row's full cap, all unlit, and no revert.
    Select(worn);
    EXPECT_EQ(strengthen->m_strengLevel->text(), "");
    EXPECT_FALSE(strengthen->m_reverseBtn->active());
    // Counts the visible stars by hand, since the page keeps more star objects than a piece may
    // show. With level 0 and cap 8 there are eight, none of them lit.
    int shown = 0;
    for (const auto& star : strengthen->m_stars)
        if (star->sceneObject()->active()) {
            ++shown;
            EXPECT_EQ(star->spriteName(), EquipIntensifyLeft::kStarOff);
        }
    EXPECT_EQ(shown, 8);
    Select(carried);
    // This reply belongs to the carried piece, the request still waiting, and as a refusal it
    // leaves the level at 2.
    reply.set_ret_code(1);
    Handle<NetWorkMessage::Processergs2c_equip_revert>(reply);
    EXPECT_EQ(carried->iStrongLevel(), 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"1011111", "1011111"}));  // both pages tell it
    EXPECT_EQ(kinds.size(), 1u) << "the refused revert spent nothing";
}

}  // namespace
