#include <string>
#include <vector>

#include "VipTestSupport.h"
#include "config/tables/PaymentShops.h"
#include "pay/VIPCardManager.h"
#include "pay/VIPCardWindow.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/Label.h"

namespace {

constexpr std::int64_t kNow = 1700000000;

// One card widget with its time label and buttons, on a stepped engine.
class VIPCardItemTest : public VipTest {
protected:
    void SetUp() override {
        VipTest::SetUp();
        Text(VIPCardItem::kUnderADay, "{0}h{1}m{2}s");
        Text(VIPCardItem::kDaysLeft, "{0}d{1}h{2}m{3}s");
        Text(VIPCardItem::kNotHeld, "buy {0}");
        Text(VIPCardItem::kCardNameCut, "Card");
        SetServerSeconds(kNow);
        root = Engine::SceneObject::Create("Card");
        time = Make("timeLimit")->AddComponent<Engine::UI::Label>();
        for (const char* name : {"buyBtn", "keepBtn", "takeBtn"})
            buttons.push_back(Make(name));
        item = root->AddComponent<VIPCardItem>();
        row.m_id = 2;
        row.m_name = "GoldCard";
        row.m_price = 100;
        card.m_def = &row;
        card.m_id = 2;
        world.Step(1);
    }
    Engine::SceneObject* Make(const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(root->transform(), false);
        return o;
    }
    // One second of play: the server clock and the engine move together.
    void Second(int n = 1) {
        for (int i = 0; i < n; ++i) {
            seconds += 1;
            SetServerSeconds(kNow + seconds);
            world.Step(1, 1.0f);
        }
    }
    bool Held() const { return !buttons[0]->active() && buttons[1]->active() && buttons[2]->active(); }

    Engine::TestWorld world;
    Engine::SceneObject* root = nullptr;
    Engine::UI::Label* time = nullptr;
    std::vector<Engine::SceneObject*> buttons;
    VIPCardItem* item = nullptr;
    Privilege_cardDef row;
    VIPCardMode card;
    int seconds = 0;
};

TEST_F(VIPCardItemTest, TimeLeft_DaysOrUnderADay) {
    struct Case {
        std::int64_t seconds;
        std::string text;
    } cases[] = {{86400 + 3600 + 60 + 1, "1d1h1m1s"},
                 {59 * 60 + 59, "0h59m59s"},
                 {86399, "23h59m59s"},
                 {86400, "1d0h0m0s"}};
    for (const Case& c : cases)
        EXPECT_EQ(VIPCardItem::TimeLeft(c.seconds), c.text) << c.seconds;
}

TEST_F(VIPCardItemTest, HeldCard_CountsDownFromTheFirstFrame_AndExpiresLocally) {
    card.m_isBuy = true;
    card.m_endTime = static_cast<std::int32_t>(kNow + 4);  // the clock runs 0.1 s past the second
    item->SetData(&card);
    EXPECT_TRUE(Held());
    world.Step(1, 0.01f);
    EXPECT_EQ(time->text(), "0h0m3s") << "the first refresh does not wait a second";
    Second();
    EXPECT_EQ(time->text(), "0h0m2s");
    root->set_active(false);
    EXPECT_FALSE(item->counting()) << "hidden, the countdown stops";
    Second();
    EXPECT_EQ(time->text(), "0h0m2s");
    root->set_active(true);
    EXPECT_TRUE(item->counting()) << "shown again, it restarts";
    world.Step(1, 0.01f);
    EXPECT_EQ(time->text(), "0h0m1s");
    Second(2);
    EXPECT_FALSE(card.m_isBuy) << "expired without a server message";
    EXPECT_FALSE(item->counting());
    EXPECT_TRUE(buttons[0]->active());
    EXPECT_FALSE(buttons[1]->active());
    EXPECT_EQ(time->text(), "buy Gold");
}

TEST_F(VIPCardItemTest, CardNotHeld_BuyButtonAndNoCountdown) {
    item->SetData(&card);
    EXPECT_FALSE(item->counting());
    EXPECT_TRUE(buttons[0]->active());
    EXPECT_FALSE(buttons[2]->active());
    EXPECT_EQ(time->text(), "buy Gold");
}

}  // namespace
