#include "../../helpers/HelpersTestSupport.h"
#include "ActivityHubTestSupport.h"
#include "activity/hub/ActivityPanelBase.h"
#include "config/ItemDefManager.h"
#include "core/GameGlobalData.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "protocol/block_27xxx.pb.h"

namespace {

constexpr int kItem = 50000000;

class PrizeRowTest : public ActivityHubTest {
protected:
    void SetUp() override {
        ActivityHubTest::SetUp();
        ItemDef item;
        item.m_id = kItem;
        item.m_overlaycnt = 1;
        item.m_put_in_bag = 1;
        Load(ItemDefManagerInstance::instance(), std::vector<ItemDef>{item});
        Prizes({Prize(1, 1, "50000000,1,0"), Prize(2, 9, "50000000,1,0")});
        Activities({Row(11, 11, "1;2")});
        AM().SetOpenServerTime(1);
        AM().SetLoginGiftState(1);
    }
    // A row built in code with the parts the layout gives it.
    ActivityPrizeItem* MakeRow() {
        Engine::SceneObject* row = Engine::SceneObject::Create("Row");
        for (const char* name : {"Condition", "Button", "Button/Label", "Taken"}) {
            std::string path(name);
            Engine::SceneObject* parent = row;
            if (const auto slash = path.find('/'); slash != std::string::npos) {
                parent = row->transform()->Find(path.substr(0, slash))->sceneObject();
                path = path.substr(slash + 1);
            }
            Engine::SceneObject* child = Engine::SceneObject::Create(path);
            child->transform()->SetParent(parent->transform(), false);
            if (path == "Condition" || path == "Label")
                child->AddComponent<Engine::UI::Label>();
            if (path == "Button") {
                child->AddComponent<Engine::UI::Sprite>();
                child->AddComponent<Engine::UI::Button>();
            }
        }
        return row->AddComponent<ActivityPrizeItem>();
    }
    RewardActivityDataBase* Gift() { return Get<RewardActivityDataBase>(eActivityType::LoginGift); }
};

TEST_F(PrizeRowTest, Claim_FullBagSendsNothing_ElseTheOneBasedIndex) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Text(730010, "not yet");
    ActivityPrizeItem* row = MakeRow();
    world.Step(1);
    RewardActivityDataBase* gift = Gift();
    ASSERT_TRUE(gift);
    row->Init(gift, gift->GetActivityPrizeData(2));
    EXPECT_FALSE(row->m_button->isEnabled()) << "not reached";
    EXPECT_EQ(row->m_prize->text(), "not yet");
    row->Init(gift, gift->GetActivityPrizeData(1));
    ASSERT_TRUE(row->m_button->isEnabled());

    auto& bag = GameGlobalData::instance().playerData().m_items;
    bag.set_CurGridNum(bag.ItemCount());
    row->ButtonOnClick();
    for (const auto& f : sent.Frames())
        EXPECT_NE(f.id, 27008) << "a full bag sends no claim";
    EXPECT_TRUE(row->m_button->isEnabled());

    bag.set_CurGridNum(bag.ItemCount() + 5);
    row->ButtonOnClick();
    int claims = 0;
    for (const auto& f : sent.Frames())
        if (f.id == 27008) {
            ProtoNetWorkMessage::c2gs_get_active_award claim;
            ASSERT_TRUE(claim.ParseFromString(f.body));
            EXPECT_EQ(claim.id(), 11);
            EXPECT_EQ(claim.order(), 1);
            ++claims;
        }
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(row->m_button->isEnabled()) << "disabled until the reply";
    row->ReceivePrizeFail();
    EXPECT_TRUE(row->m_button->isEnabled());
}

TEST_F(PrizeRowTest, OnlineCaption_CountsDownToZero) {
    Text(80035, "{0}m{1}s");
    EXPECT_EQ(ActivityPrizeItem::OnlineCaption(125), "2m5s");
    EXPECT_EQ(ActivityPrizeItem::OnlineCaption(-30), "0m0s");
}

}  // namespace
