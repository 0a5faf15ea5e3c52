#include <gtest/gtest.h>

#include <optional>

#include "activity/hub/DailyBoxes.h"
#include "activity/hub/DailyManager.h"
#include "activity/hub/UIAllPlayActivity.h"
#include "activity/hub/UIPerSilder.h"
#include "config/TableWriter.h"
#include "config/tables/Activities.h"
#include "helpers/HelpersTestSupport.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "protocol/block_27xxx.pb.h"
#include "ui/UITestWorld.h"
#include "ui/framework/UIEventManager.h"

namespace {

// The all-play window from its shipped layout over boxes of 20, 60 and 100 liveness: the bar,
// its number and the boxes along it fill from the day's liveness when the window shows.
class LivenessBarTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Start({{"UIAllPlayActivity", DataFile("UI/UIAllPlayActivity.xml")}});
        TableWriter w;
        for (auto [id, liveness] : {std::pair{1, 20}, std::pair{2, 60}, std::pair{3, 100}}) {
            Liveness_awardDef row;
            row.m_id = id;
            row.m_liveness = liveness;
            row.SavePublicData(w);
        }
        Liveness_awardDefManagerInstance::instance().LoadBytes(w.Take());
        sent.emplace();
        ASSERT_TRUE(sent->connected());
    }
    UIPerSilder* Open() {
        ui().OpenUI<UIAllPlayActivity>(ePanelShowStyle::Nomal, EUICameraType::Normal);
        for (int i = 0; i < 8; ++i)
            world.Step(1, 1.0f / 30);
        UIAllPlayActivity* window = ui().GetUI<UIAllPlayActivity>();
        return window ? window->sceneObject()->GetComponentInChildren<UIPerSilder>(true) : nullptr;
    }
    std::optional<SentFrames> sent;
};

TEST_F(LivenessBarTest, TheBarTheNumberAndTheBoxesFillWhenTheWindowShows_ATapClaimsAReachedBox) {
    DailyManager::instance().m_livenessNow = 60;
    DailyManager::instance().m_livenessAward = 1 << 1;  // box 1 taken
    UIPerSilder* bar = Open();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->m_slider && bar->m_number && bar->m_list);
    EXPECT_EQ(bar->m_number->text(), "60");

    UIDailyBoxList* boxes = bar->m_list.Get();
    ASSERT_EQ(boxes->m_createNode.size(), 2u) << "the template and two clones";
    UIDailyBoxNode* first = boxes->m_node.Get();
    UIDailyBoxNode* second = boxes->m_createNode[0].Get();
    UIDailyBoxNode* third = boxes->m_createNode[1].Get();
    // A bar of 500 with 100 at its end.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(third->transform()->localPosition().x, 500.0f);
    // The bar at 60 reaches the 60 box, on the scale the boxes lie by.
    EXPECT_FLOAT_EQ(bar->m_slider->value(), 0.6f);
    EXPECT_FLOAT_EQ(bar->m_slider->value() * 500.0f, second->transform()->localPosition().x);
    EXPECT_TRUE(first->bOpen);
    EXPECT_EQ(second->m_number->text(), "[09e127]60[-]") << "reached: green";
    EXPECT_TRUE(second->m_pir->activeInHierarchy()) << "claimable";
    EXPECT_EQ(third->m_number->text(), "100");
    EXPECT_FALSE(third->m_pir->activeInHierarchy());

    // A change of the day's liveness reaches the bar through the daily list's event.
    DailyManager::instance().m_livenessNow = 250;
    UIEM::instance().OnEvent(UIEventEnum::Ref_DailyList);
    EXPECT_FLOAT_EQ(bar->m_slider->value(), 1.0f) << "the dearest box's liveness or more fills it";
    EXPECT_EQ(bar->m_number->text(), "250");

    const Engine::Vector3 at = root->UICamera->WorldToScreenPoint(second->transform()->position());
    Engine::InputDriver::BeginTouch(1, {at.x, at.y});
    world.Step();
    Engine::InputDriver::EndTouch(1);
    world.Step();
    int claims = 0;
    for (const auto& f : sent->Frames())
        if (f.id == 27015) {
            ProtoNetWorkMessage::c2gs_get_liveness_award claim;
            ASSERT_TRUE(claim.ParseFromString(f.body));
            EXPECT_EQ(claim.liveness_id(), 2);
            ++claims;
        }
    EXPECT_EQ(claims, 1);
}

// A go button leads where a row says: a row that names no way to go (open type 0, or one the hall
// does not know) shows no 前往, nor does the experience copy's, whatever its row says.
TEST_F(LivenessBarTest, GoButtonsOnlyOnRowsThatNameAWayToGo) {
    TableWriter w;
    for (auto [id, openType] : {std::pair{4, 0}, std::pair{5, 2}, std::pair{9, 7}, std::pair{10, 2},
                                std::pair{11, 1}, std::pair{16, 3}}) {
        Daily_goalDef row;
        row.m_id = id;
        row.m_is_open = 1;
        row.m_goal_max_cnt = 1;
        row.m_condition = "0;0";
        row.m_openType = openType;
        row.SavePublicData(w);
    }
    Daily_goalDefManagerInstance::instance().LoadBytes(w.Take());
    UIPerSilder* bar = Open();
    ASSERT_NE(bar, nullptr);
    Engine::Transform* page = bar->sceneObject()->transform();
    while (page && !page->Find("PlayInfos/bg/ScrollView/Grid"))
        page = page->parent();
    ASSERT_NE(page, nullptr);
    Engine::Transform* grid = page->Find("PlayInfos/bg/ScrollView/Grid");
    for (auto [id, shown] : {std::pair{4, false}, std::pair{5, true}, std::pair{9, false},
                             std::pair{10, false}, std::pair{11, true}, std::pair{16, true}}) {
        Engine::Transform* go = grid->Find(std::to_string(id) + "/finish");
        ASSERT_NE(go, nullptr) << id;
        EXPECT_EQ(go->sceneObject()->active(), shown) << id;
    }
}

}  // namespace
