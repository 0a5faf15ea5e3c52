/*
 * Checks how the leaderboard's row components turn one cached entry into label texts, badge states
 * and positions, without opening the window. Each test builds a bare row in code, wires just the
 * labels it needs, passes an entry to Init and reads the widgets back. The texts and the small
 * treasure table loaded in SetUp supply the words the rows look up. Click tests listen on the
 * broadcast singleton instead and compare what arrives with the row itself.
 */
#include <gtest/gtest.h>

#include "RankTestSupport.h"
#include "config/TableWriter.h"
#include "config/tables/MedalsTreasuresHeroes.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "rank/RankingListItems.h"

namespace {

class RankingRowsTest : public RankTest {
protected:
    void SetUp() override {
        RankTest::SetUp();
        // The career text shown for career 1, which Record gives to each entry.
        Text(20011, "warrior");
        Text(901916, "no treasure");
        Text(7001, "Dragon");
        TableWriter w;
        // Ids 1 to 3 cover a level shown as it is (10), one that starts again (11 shows 1) and
        // zero. Id 9 is left out on purpose, for the entry without a table row.
        for (const auto& [id, level] : std::vector<std::pair<int, int>>{{1, 10}, {2, 11}, {3, 0}}) {
            CimeliaDef row;
            row.m_id = id;
            row.m_level = level;
            row.m_name = 7001;
            row.SavePublicData(w);
        }
        CimeliaDefManagerInstance::instance().LoadBytes(w.Take());
    }
    Engine::UI::Label* NewLabel(Engine::SceneObject* parent, const std::string& name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        auto* label = o->AddComponent<Engine::UI::Label>();
        // Lets the width follow the text; the VIP mark's place is worked out from the name's
        // width.
        label->set_overflow(Engine::UI::Label::Overflow::ResizeFreely);
        return label;
    }
    // A row of class Row with a badge, a rank label and one label per named field.
    template <class Row>
    Row* Make(std::initializer_list<Engine::Ref<Engine::UI::Label> Row::*> fields) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Row");
        Row* row = o->AddComponent<Row>();
        // Badge and rank label sit on child objects of their own, so that a row can switch one off
        // while the other and the row stay on.
        Engine::SceneObject* badge = Engine::SceneObject::Create("Badge");
        badge->transform()->SetParent(o->transform(), false);
        row->m_rankingSprite = Engine::Ref<Engine::UI::Sprite>(badge->AddComponent<Engine::UI::Sprite>());
        row->m_rankingLabel = Engine::Ref<Engine::UI::Label>(NewLabel(o, "Rank"));
        int i = 0;
        // Fields not listed keep empty refs, so a test must name each label it goes on to read.
        for (auto field : fields)
            row->*field = Engine::Ref<Engine::UI::Label>(NewLabel(o, "L" + std::to_string(i++)));
        return row;
    }
    static std::shared_ptr<RankingListData> Entry(int rank, int vip, const std::string& name = "Aldo",
                                                  const std::string& guild = "") {
        // Record replaces an empty name by "p" and the rank, so an entry without a name can't be
        // made this way.
        auto e = std::make_shared<RankingListData>(Record(rank, name));
        e->m_vip = vip;
        e->m_faction = guild;
        return e;
    }
    // Reads the object's own flag, not its parents', so a hidden row does not make its badge count
    // as off. Null counts as off.
    static bool On(const Engine::Component* c) { return c && c->sceneObject()->active(); }
};

// The rank badge for the first three places, the VIP mark and the name's place beside it, "无"
// for no guild, and other players' names and guilds never read as mark-up.
TEST_F(RankingRowsTest, PlayerRow_BadgeVipGuildAndLiteralNames) {
    auto* row = Make<RankingListItem>({&RankingListItem::m_name, &RankingListItem::m_vip,
                                       &RankingListItem::m_career, &RankingListItem::m_fighting,
                                       &RankingListItem::m_level, &RankingListItem::m_faction});
    struct Case {
        int rank;
        std::string sprite;
    };
    // One row serves all four ranks, so rank 4 also proves that a badge already shown is switched
    // off again.
    for (const Case& c : {Case{1, "RankList_1"}, Case{2, "RankList_2"}, Case{3, "RankList_3"}, Case{4, ""}}) {
        row->Init(Entry(c.rank, 0));
        EXPECT_EQ(On(row->m_rankingSprite.Get()), !c.sprite.empty()) << c.rank;
        EXPECT_EQ(On(row->m_rankingLabel.Get()), c.sprite.empty()) << c.rank;
        if (!c.sprite.empty())
            EXPECT_EQ(row->m_rankingSprite->spriteName(), c.sprite);
        else
            EXPECT_EQ(row->m_rankingLabel->text(), "4");
    }
    // From here to the next Init the row holds the loop's last entry: rank 4, no VIP, hence the
    // fight value 4 * 1000.
    EXPECT_EQ(row->m_vip->text(), "");
    // The offset counts from the stored origin: after four Inits without VIP the name stands 16 to
    // the right, not 64.
    EXPECT_FLOAT_EQ(row->m_name->transform()->localPosition().x, row->m_originPos.x + 16);
    EXPECT_EQ(row->m_faction->text(), "无");
    EXPECT_EQ(row->m_career->text(), "warrior");
    EXPECT_EQ(row->m_fighting->text(), "4000");

    row->Init(Entry(5, 7, "[00ff00]Boss[-]", "[url=x]Guild[/url]"));
    EXPECT_EQ(row->m_vip->text(), "V7");
    EXPECT_FLOAT_EQ(row->m_name->transform()->localPosition().x, row->m_originPos.x);
    // The mark's place follows the name's width: a name 80 wide puts it at 40.
    EXPECT_FLOAT_EQ(row->m_vip->transform()->localPosition().x, row->m_name->width() * 0.5f);
    // The tags must still be there after mark-up processing; had they been read as colour codes,
    // just "Boss" would remain.
    EXPECT_EQ(row->m_name->processedText(), "[00ff00]Boss[-]");
    EXPECT_EQ(row->m_faction->processedText(), "[url=x]Guild[/url]");

    // Reset hides; Init shows again; a missing entry only shows the row.
    row->Reset();
    EXPECT_FALSE(row->sceneObject()->active());
    row->Init(nullptr);
    EXPECT_TRUE(row->sceneObject()->active());
    // The labels keep the previous entry's texts, so a row shown without an entry displays old
    // data.
    EXPECT_EQ(row->m_name->processedText(), "[00ff00]Boss[-]");
}

TEST_F(RankingRowsTest, OtherRows_TheirColumns) {
    auto* money = Make<MoneyListItem>({&MoneyListItem::m_name, &MoneyListItem::m_money});
    auto e = Entry(4, 0);
    e->m_money = 9999;
    money->Init(e);
    EXPECT_EQ(money->m_money->text(), "9999");

    auto* guild = Make<FactionListItem>(
        {&FactionListItem::m_faction, &FactionListItem::m_number, &FactionListItem::m_level});
    e = Entry(4, 0, "", "Lions");
    e->m_number = 12;
    e->m_maxNumber = 30;
    guild->Init(e);
    EXPECT_EQ(guild->m_number->text(), "12/30");
    EXPECT_EQ(guild->m_faction->text(), "Lions");

    auto* treasure = Make<CinemaListItem>(
        {&CinemaListItem::m_name, &CinemaListItem::m_baowuName, &CinemaListItem::m_baowuLv});
    // Level 11 is shown as 1, while level 0 stays 0 and keeps its name. Id 9 has no table row and
    // falls back to level 0 and the text 901916.
    for (const auto& [id, shown, name] : std::vector<std::tuple<int, std::string, std::string>>{
             {1, "10", "Dragon"}, {2, "1", "Dragon"}, {3, "0", "Dragon"}, {9, "0", "no treasure"}}) {
        e = Entry(4, 0);
        e->m_cimelia_id = id;
        treasure->Init(e);
        EXPECT_EQ(treasure->m_baowuLv->text(), shown) << id;
        EXPECT_EQ(treasure->m_baowuName->text(), name) << id;
    }

    auto* pk = Make<PKListItem>({&PKListItem::m_name, &PKListItem::m_vip, &PKListItem::m_pk});
    // Set before Init, and not zero, so that a shift like the player row's would show as -84. This
    // row leaves the name in place even without VIP.
    pk->m_name->transform()->set_localPosition(Engine::Vector3(-100, 0, 0));
    e = Entry(4, 0);
    e->m_pk = 250;
    pk->Init(e);
    EXPECT_EQ(pk->m_pk->text(), "250");
    EXPECT_EQ(pk->m_pk->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(pk->m_name->transform()->localPosition().x, -100);
}

// Each row kind raises its own name key with itself; the window's handlers take only their kind.
TEST_F(RankingRowsTest, NameClicks_RaiseTheRowsOwnKey) {
    auto* luck = Make<LuckListItem>({&LuckListItem::m_name});
    // Captured by reference below, so the listener is good for as long as this test body runs.
    LuckListItem* heard = nullptr;
    UIRLBE::instance().AddEvent<LuckListItem*>(RankingListBroadcast::NameButtonClickLuck, this, nullptr,
                                               [&](LuckListItem* r) { heard = r; });
    luck->NameOnClick();
    EXPECT_EQ(heard, luck);
    Engine::Transform* node = nullptr;
    UIRLBE::instance().AddEvent<Engine::Transform*>(RankingListBroadcast::ItemButtonClick, this, nullptr,
                                                    [&](Engine::Transform* t) { node = t; });
    // This key carries the row's transform rather than the row, so one listener type can serve
    // different row classes.
    luck->ButtonOnClick();
    EXPECT_EQ(node, luck->transform());
}

}  // namespace
