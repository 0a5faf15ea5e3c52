/*
 * Drives the VIP window's card widget through its shipped layout: how it words the time left,
 * counts a held card down to its end, asks for the daily reward, and offers a card that is not
 * held. SetUp loads two cards and short text templates. A test that needs a held card pushes it
 * with Held first, then calls Open, which fills the item and time pointers that the path helpers
 * and checks read. After that, Second moves the server clock and the engine in equal steps, so the
 * countdown can be checked second by second.
 */
#include <string>
#include <vector>

#include "PayTestSupport.h"
#include "config/tables/PaymentShops.h"
#include "login/AutoLoginDriver.h"
#include "pay/UIVipPrepaid.h"
#include "pay/VIPCardManager.h"
#include "pay/VIPCardWindow.h"
#include "pay/VipProcessers.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "protocol/GameCode.h"
#include "ui/framework/UIManager.h"

namespace {

// Card end times are written as offsets from this instant. The expected countdowns hold only while
// the server clock moved by SetServerTimeLater starts from the same value.
constexpr std::int64_t kNow = 1700000000;

// The card page of the VIP window from its shipped layout, two cards, the server clock stepped
// with the engine a second at a time.
class VIPCardItemTest : public PayTest {
protected:
    void SetUp() override {
        StartPay({"UIVipPrepaid", "HoldOn"});
        // A fatal assertion inside StartPay returns only from StartPay, so SetUp has to stop by
        // itself before it loads tables into a half-started game.
        if (HasFatalFailure())
            return;
        Text(VIPCardItem::kUnderADay, "{0}h{1}m{2}s");
        Text(VIPCardItem::kDaysLeft, "{0}d{1}h{2}m{3}s");
        Text(VIPCardItem::kNotHeld, "buy {0}");
        // This text is cut out of the card's name on the time line, so GoldCard is offered as "buy
        // Gold".
        Text(VIPCardItem::kCardNameCut, "Card");
        TableWriter cards;
        for (const auto& [id, price] : std::vector<std::pair<int, int>>{{2, 100}, {3, 200}}) {
            Privilege_cardDef row;
            row.m_id = id;
            row.m_name = id == 2 ? "GoldCard" : "JadeCard";
            row.m_price = price;
            row.m_items = "101,1,1";
            row.SavePublicData(cards);
        }
        Privilege_cardDefManagerInstance::instance().LoadBytes(cards.Take());
        SetServerTimeLater(0);
    }
    // The first card's widget, the page opened as the VIP window's card tab.
    VIPCardItem* Open() {
        auto* window = UIManager::instance().OpenUI<UIVipPrepaid>();
        if (!window)
            return nullptr;
        window->ShowVIPPanel(VIPShowType::VipCard);
        // Eight frames of 0.01 s bring the page up but use only 0.08 s of engine time, too little
        // to reach the next one-second step of the countdown.
        Frames(8, 0.01f);
        auto* page = window->sceneObject()->GetComponentInChildren<VIPCardWindow>(true);
        if (!page || page->items().empty())
            return nullptr;
        // The first entry is card 2, GoldCard at 100, so a test must pass id 2 to Held to change
        // the widget that the helpers look at.
        item = page->items()[0];
        time = item->transform()->Find("timeLimit")->sceneObject()->GetComponent<Engine::UI::Label>();
        return item;
    }
    // Hands a card message to its handler as if the server had sent it. The end time is an
    // absolute number of seconds narrowed to 32 bits, which kNow plus a few days still fits.
    static void Held(int id, std::int64_t endTime, int state = 0) {
        ProtoNetWorkMessage::gs2c_card_info msg;
        auto* info = msg.add_infos();
        info->set_card_id(id);
        info->set_valid_time(static_cast<std::int32_t>(endTime));
        info->set_state(state);
        RunHandler<NetWorkMessage::Processergs2c_VIPCard_Data>(msg);
    }
    Engine::SceneObject* Node(const char* path) const {
        Engine::Transform* t = item->transform()->Find(path);
        return t ? t->sceneObject() : nullptr;
    }
    // A path that does not exist counts as not shown, the same as a hidden node.
    bool Shows(const char* path) const {
        Engine::SceneObject* o = Node(path);
        return o && o->activeInHierarchy();
    }
    bool HeldButtons() const { return !Shows("buyBtn") && Shows("keepBtn") && Shows("takeBtn"); }
    // One second of play: the server clock and the engine move together.
    void Second(int n = 1) {
        for (int i = 0; i < n; ++i) {
            seconds += 1;
            // The clock moves before the frame runs, so a refresh in that frame already reads the
            // new second.
            SetServerTimeLater(seconds);
            Frames(1, 1.0f);
        }
    }
    // A touch on the widget's middle, through the event cameras.
    void Tap(const char* path) {
        Engine::SceneObject* o = Node(path);
        ASSERT_NE(o, nullptr) << path;
        Engine::Vector2 at;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(o, at)) << path;
        Engine::InputDriver::BeginTouch(1, at);
        // The frame between touch and release makes them two separate input states; the frames
        // after the release leave time for the click to be handled.
        Frames(1, 0.01f);
        Engine::InputDriver::EndTouch(1);
        Frames(2, 0.01f);
    }

    VIPCardItem* item = nullptr;
    Engine::UI::Label* time = nullptr;
    int seconds = 0;
};

// The day part appears from exactly 86400 seconds on: 86399 still reads 23h59m59s, while 86400
// reads 1d0h0m0s. Units are not padded, and zero units stay in the text.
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
    Held(2, kNow + 4);  // the clock runs 0.1 s past the second
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(time, nullptr);
    ASSERT_TRUE(item->m_data && item->m_data->m_isBuy);
    EXPECT_TRUE(HeldButtons());
    EXPECT_EQ(time->text(), "0h0m3s") << "the first refresh does not wait a second";
    Second();
    EXPECT_EQ(time->text(), "0h0m2s");
    item->sceneObject()->set_active(false);
    EXPECT_FALSE(item->counting()) << "hidden, the countdown stops";
    Second();
    EXPECT_EQ(time->text(), "0h0m2s");
    item->sceneObject()->set_active(true);
    EXPECT_TRUE(item->counting()) << "shown again, it restarts";
    // The clock went on while the widget was hidden. Now 2.1 of the 4 seconds are gone, so the 1.9
    // left read as 1, and a single 0.01 s frame is enough to show it.
    Frames(1, 0.01f);
    EXPECT_EQ(time->text(), "0h0m1s");
    // Two more seconds put the clock at 4.1 s, past the end of the card.
    Second(2);
    EXPECT_FALSE(item->m_data->m_isBuy) << "expired without a server message";
    EXPECT_FALSE(item->counting());
    EXPECT_TRUE(Shows("buyBtn"));
    EXPECT_FALSE(Shows("keepBtn"));
    EXPECT_EQ(time->text(), "buy Gold");
}

TEST_F(VIPCardItemTest, HeldCard_TakeButtonTapAsksTheDailyReward) {
    Held(2, kNow + 86400 * 3);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(time->text(), "2d23h59m59s");
    // Counted before the tap, so that requests sent while the page opened do not matter.
    const int before = Sent(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_card_reward));
    Tap("takeBtn");
    EXPECT_EQ(Sent(static_cast<int>(ProtoNetWorkMessage::GameCode::cmd_c2gs_card_reward)), before + 1);
}

// A card not held offers its purchase at a price in ingots; of the four daily-item cells, only as
// many as the card gives are shown.
TEST_F(VIPCardItemTest, CardNotHeld_BuyButtonAndNoCountdown) {
    Text(VIPCardItem::kPriceInGold, "{0}元宝");
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(item->counting());
    EXPECT_TRUE(Shows("buyBtn"));
    EXPECT_FALSE(Shows("takeBtn"));
    EXPECT_EQ(time->text(), "buy Gold");
    EXPECT_EQ(Node("buyPrice/goldValue")->GetComponent<Engine::UI::Label>()->text(), "100元宝");
    EXPECT_TRUE(Shows("dailyGiftGrid/P0"));
    for (const char* cell : {"dailyGiftGrid/P1", "dailyGiftGrid/P2", "dailyGiftGrid/P3"})
        EXPECT_FALSE(Shows(cell)) << cell;
}

}  // namespace
