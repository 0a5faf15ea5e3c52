/*
 * Builds a three-item carousel from a small layout and checks which item takes the centre, where
 * the items come to rest and which events go out. The current task in wuHunMgr decides the centre
 * when the view starts, so it is set before the layout is built. The fixture's listeners record
 * two kinds of event with their values, and the tests compare that record in exact order. A choice
 * made during a slide is dropped, so tests let a slide finish before they choose again.
 */
#include "../../items/tips/TipsTestSupport.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/weaponsoul/enHanceScrollView.h"
#include "growth/weaponsoul/wuHunButton.h"
#include "growth/weaponsoul/wuHunMgr.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/Transform.h"

namespace {

// Three buttons on a straight position curve: parameter 0.5 is x 0, each 0.2 step is 200; the
// shift rests at 0.5, so that resting items stand on those steps.
constexpr const char* kCarousel = R"(<Object name="Carousel" layer="UI">
  <enHanceScrollView postionCurve="0,-1;1,1" horizontalValue="0.5" horizontalTargetValue="0.5" scrollViewItemsList="B0;B1;B2"/>
  <Object name="B0" layer="UI"><wuHunButton m_icon="B0/Icon"/><Object name="Icon" layer="UI"><Sprite atlas="Common" sprite="" width="80" height="80"/></Object></Object>
  <Object name="B1" layer="UI"><wuHunButton m_icon="B1/Icon"/><Object name="Icon" layer="UI"><Sprite atlas="Common" sprite="" width="80" height="80"/></Object></Object>
  <Object name="B2" layer="UI"><wuHunButton m_icon="B2/Icon"/><Object name="Icon" layer="UI"><Sprite atlas="Common" sprite="" width="80" height="80"/></Object></Object>
</Object>)";

class enHanceScrollViewTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        wuHunMgr::instance().Destroy();
        TableWriter w;
        for (auto [id, soul] : {std::pair{101, 1}, {201, 2}, {301, 3}}) {
            WeaponSoulTaskDef row;
            row.m_iD = id;
            row.m_soulTpye = soul;
            row.SavePublicData(w);
        }
        WeaponSoulTaskDefManagerInstance::instance().LoadBytes(w.Take());
        for (int soul = 1; soul <= 3; ++soul)
            souls[soul - 1].m_soulType = soul;
        for (UIEventEnum key : {UIEventEnum::WeaponSoulChange, UIEventEnum::WeaponSoulTaskChange})
            UIEM::instance().AddEvent<std::int32_t>(key, this, nullptr, [this, key](std::int32_t v) {
                // The key is stored with the value, so one list shows the order across both
                // events, and a repeated event stands out as an extra entry.
                events.emplace_back(static_cast<int>(key), v);
            });
        world.WriteResource("UI/Carousel.xml", kCarousel);
    }
    void TearDown() override {
        // The listeners capture the fixture, so they must be taken off before it is destroyed.
        for (UIEventEnum key : {UIEventEnum::WeaponSoulChange, UIEventEnum::WeaponSoulTaskChange})
            UIEM::instance().RemoveEvent<std::int32_t>(key, this, nullptr);
        wuHunMgr::instance().Destroy();
        TipsTest::TearDown();
    }
    // The carousel with button i showing soul type i + 1 (as the page fills them), started.
    enHanceScrollView* Make(int currentTask) {
        // Zero leaves curTaskInfo as it is, which means no current task only if the manager was
        // reset beforehand.
        if (currentTask != 0) {
            wuHunMgr::instance().curTaskInfo = std::make_shared<ProtoNetWorkMessage::gs2c_wuhun_task_info>();
            wuHunMgr::instance().curTaskInfo->set_task_data_id(currentTask);
        }
        Engine::SceneObject* obj =
            Engine::Resources::Load<Engine::Prefab>("UI/Carousel")->Instantiate(nullptr);
        auto* view = obj ? obj->GetComponent<enHanceScrollView>() : nullptr;
        if (!view)
            return nullptr;
        // The layout's order: soul type 1 first, 2 last, 3 between.
        for (std::size_t i = 0; i < view->scrollViewItemsList.size(); ++i)
            view->scrollViewItemsList[i]->m_def = &souls[kOrder[i] - 1];
        // The first frame starts the view, and the centre depends on the items' soul types, so
        // these must be filled in by now.
        Frames(1);
        return view;
    }
    static int Centre(const enHanceScrollView& view) {
        const wuHunButton* c = view.centerItem.Get();
        return c ? c->scrollViewItemIndex : -1;
    }
    // Rounding takes out small float errors, so that whole vectors can be compared with ==.
    static std::vector<float> Xs(const enHanceScrollView& view) {
        std::vector<float> xs;
        for (const auto& item : view.scrollViewItemsList)
            xs.push_back(std::round(item->transform()->localPosition().x));
        return xs;
    }

    // Item i shows soul type kOrder[i], so soul type 2 is item 2 and soul type 3 is item 1.
    static constexpr int kOrder[3] = {1, 3, 2};
    // The items hold pointers into this array, so it has to outlive the carousel.
    WeaponSoulDef souls[3];
    std::vector<std::pair<int, int>> events;
    static constexpr int kChange = static_cast<int>(UIEventEnum::WeaponSoulChange);
    static constexpr int kTasks = static_cast<int>(UIEventEnum::WeaponSoulTaskChange);
};

TEST_F(enHanceScrollViewTest, CentreAndOffsetsFollowTheCurrentTasksSoulType) {
    struct Case {
        int task;
        int centre;
        int soul;
        // An item's offset is 0.2 times the centre's index less its own: with centre 2, item 0
        // gets 0.2 * (2 - 0) = 0.4. That would be x 400, and going round by three steps, 600,
        // brings it to -200.
        std::vector<float> offsets;
        std::vector<float> xs;
    };
    // Two steps out on either side comes round to one step on the other: the centre has a
    // neighbour on each hand, whichever item it is.
    for (const Case& c : {Case{201, 2, 2, {0.4f, 0.2f, 0.0f}, {-200, 200, 0}},
                          Case{101, 0, 1, {0.0f, -0.2f, -0.4f}, {0, -200, 200}},
                          Case{301, 1, 3, {0.2f, 0.0f, -0.2f}, {200, 0, -200}},
                          Case{0, 1, 3, {0.2f, 0.0f, -0.2f}, {200, 0, -200}}}) {
        // Drops the task of the pass before; otherwise the case with task 0 would still find task
        // 301.
        wuHunMgr::instance().Destroy();
        events.clear();
        enHanceScrollView* view = Make(c.task);
        ASSERT_TRUE(view);
        EXPECT_EQ(enHanceScrollView::Instance(), view) << "the last one made";
        EXPECT_EQ(Centre(*view), c.centre) << c.task;
        ASSERT_EQ(view->dHorizontalValues.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(view->dHorizontalValues[i], c.offsets[i], 1e-6f) << c.task << " item " << i;
        EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kChange, c.soul}, {kTasks, c.soul}})) << c.task;
        // The items glide in from a shift of 0.1 and rest once the slide time is over.
        EXPECT_FALSE(Xs(*view) == c.xs);
        Frames(8);
        EXPECT_EQ(Xs(*view), c.xs) << c.task;
        for (const auto& item : view->scrollViewItemsList)
            EXPECT_FLOAT_EQ(item->transform()->localScale().x,
                            item.Get() == view->centerItem.Get() ? 1.0f : 0.67f);
        Engine::DestroyNow(view->sceneObject());
    }
}

TEST_F(enHanceScrollViewTest, ArrowsWrapAroundAndSlideTheChosenItemToTheCentre) {
    enHanceScrollView* view = Make(201);
    ASSERT_TRUE(view);
    Frames(8);
    ASSERT_EQ(Centre(*view), 2);
    events.clear();
    // Index 2 is the last, so one to the right wraps to index 0, which shows soul type 1; hence
    // the value in both events.
    view->OnRightBtnClick();
    EXPECT_EQ(Centre(*view), 0) << "past the last item";
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kChange, 1}, {kTasks, 1}}));
    Frames(8);
    // Item 0 stood one step to the left and comes in; the old centre steps right, the third item
    // comes round to the left.
    EXPECT_EQ(Xs(*view), (std::vector<float>{0, -200, 200}));
    // The frames before this click let the slide end; without them the click would be dropped and
    // the centre would stay at 0.
    view->OnLeftBtnClick();
    EXPECT_EQ(Centre(*view), 2) << "before the first item";
    Frames(8);
    EXPECT_EQ(Xs(*view), (std::vector<float>{-200, 200, 0}));
    view->OnLeftBtnClick();
    Frames(8);
    EXPECT_EQ(Centre(*view), 1);
    EXPECT_EQ(Xs(*view), (std::vector<float>{200, 0, -200}));
}

TEST_F(enHanceScrollViewTest, ChoicesWhileSlidingAreDropped) {
    enHanceScrollView* view = Make(0);
    ASSERT_TRUE(view);
    Frames(8);
    ASSERT_EQ(Centre(*view), 1);
    wuHunButton* left = view->scrollViewItemsList[0].Get();
    wuHunButton* right = view->scrollViewItemsList[2].Get();
    right->OnClickObj(right->sceneObject());
    EXPECT_EQ(Centre(*view), 2);
    EXPECT_FALSE(view->canChangeItem);
    Frames(2);  // well inside the 0.2 s slide
    events.clear();
    // The button still raises its change event with its own soul type, 1, although the view turns
    // the choice down; the arrow raises nothing.
    left->OnClickObj(left->sceneObject());
    view->OnLeftBtnClick();
    EXPECT_EQ(Centre(*view), 2);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{kChange, 1}})) << "only the button's own event";
    Frames(8);
    EXPECT_TRUE(view->canChangeItem);
    EXPECT_EQ(Xs(*view), (std::vector<float>{-200, 200, 0}));
    // Item 2 is already central, so nothing has to slide and the view stays open to choices.
    view->OnFreshNowItem();
    EXPECT_TRUE(view->canChangeItem) << "the centre again only raises the events";
}

}  // namespace
