/*
 * Pins down the red-dot manager's rules: registering, evaluating, forcing, removing and releasing
 * nodes, and the delayed updates of Later. Probe nodes write a signed number into one shared list
 * whenever their callback runs, so a single vector shows which nodes were called, with what state
 * and in which order. Tests clear that list after set-up steps, because registration already
 * evaluates a node and adds an entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "ui/reddot/ZRedDotLater.h"
#include "ui/reddot/ZRedDotMgr.h"

namespace {

using RedDot::ZRedDot;
using RedDot::ZRedDotEnum;
using RedDot::ZRedDotMgr;

struct Probe : ZRedDot {
    // The callback records id for shown and -id for hidden, so an id must not be 0. The list is
    // held by pointer and has to outlive the node.
    Probe(ZRedDotEnum key, std::vector<int>* shown, int id)
        : ZRedDot(key, [shown, id](bool b) { shown->push_back(b ? id : -id); }) {}
    bool CheckDotState() override {
        ++checks;
        // The hook runs in the middle of a check and before state is read, so it can re-enter the
        // manager or still change the answer.
        if (before)
            before();
        return state;
    }
    void OnDestroy() override {
        // Counted before the throw, so a failing node is still seen as visited; its key and
        // callback then stay as they were.
        ++destroyed;
        if (throwOnDestroy)
            throw std::runtime_error("broken node");
        mEdot = ZRedDotEnum::NONE;
        ShowHideDot = nullptr;
    }
    void OnChildShow(ZRedDotEnum edot, bool show) override { children.emplace_back(edot, show); }
    bool state = false;
    bool throwOnDestroy = false;
    int checks = 0;
    int destroyed = 0;
    std::function<void()> before;
    std::vector<std::pair<ZRedDotEnum, bool>> children;
};

class ZRedDotMgrTest : public ::testing::Test {
protected:
    ZRedDotMgr& mgr() { return ZRedDotMgr::instance(); }
    std::shared_ptr<Probe> Make(ZRedDotEnum key, int id, bool state = false) {
        auto p = std::make_shared<Probe>(key, &shown, id);
        p->state = state;
        return p;
    }
    Engine::TestWorld world;
    std::vector<int> shown;
};

TEST_F(ZRedDotMgrTest, Registration_EvaluatesAtOnce_NoneKeyIgnored_LastRegistrationWins) {
    mgr().InitRedDot(Make(ZRedDotEnum::NONE, 9, true));
    EXPECT_TRUE(shown.empty());
    auto first = Make(ZRedDotEnum::Mail, 1, true);
    mgr().InitRedDot(first);
    EXPECT_EQ(shown, (std::vector<int>{1}));
    auto second = Make(ZRedDotEnum::Mail, 2, false);
    mgr().InitRedDot(second);
    mgr().UpdateRedDot(ZRedDotEnum::Mail);
    // 1 comes from the first node, then -2 from the second one's registration and -2 from the
    // update. The replaced node gets no OnDestroy call.
    EXPECT_EQ(shown, (std::vector<int>{1, -2, -2}));
    EXPECT_EQ(first->destroyed, 0);
    EXPECT_EQ(mgr().GetRedDot(ZRedDotEnum::Mail), second.get());
}

TEST_F(ZRedDotMgrTest, ForcedStateUntilNextEvaluation_ChildStateNeverCallsParentCallback_ArrayInOrder) {
    auto node = Make(ZRedDotEnum::Guild, 3, false);
    mgr().InitRedDot(node);
    mgr().UpdateRedDot(ZRedDotEnum::Guild, true);
    mgr().UpdateRedDot(ZRedDotEnum::Guild);
    mgr().UpdateRedDot(ZRedDotEnum::Guild, ZRedDotEnum::GuildTask, true);
    // -3 is the registration, 3 the forced state although the node's own state is false, and -3
    // the next evaluation. The child update adds nothing here and lands only in children.
    EXPECT_EQ(shown, (std::vector<int>{-3, 3, -3}));
    ASSERT_EQ(node->children.size(), 1u);
    mgr().InitRedDot(Make(ZRedDotEnum::Wing, 4, true));
    shown.clear();
    // VIP has no node and is passed over without stopping the walk, so Wing and Guild still report
    // in the order given.
    mgr().UpdateRedDot(std::vector<ZRedDotEnum>{ZRedDotEnum::Wing, ZRedDotEnum::VIP, ZRedDotEnum::Guild});
    EXPECT_EQ(shown, (std::vector<int>{4, -3}));
}

TEST_F(ZRedDotMgrTest, EmptyCallback_DroppedByNextLookUp_RemoveRunsOnDestroyFirst) {
    auto silent = std::make_shared<Probe>(ZRedDotEnum::Hero, &shown, 5);
    silent->ShowHideDot = nullptr;
    mgr().InitRedDot(silent);
    EXPECT_EQ(mgr().GetRedDot(ZRedDotEnum::Hero), nullptr);
    // The node without a callback was never even asked for its state.
    EXPECT_EQ(silent->checks, 0);
    auto node = Make(ZRedDotEnum::Hero, 6);
    mgr().InitRedDot(node);
    // Removing a key that has no node must do nothing, and Hero's node must survive it.
    mgr().RemoveRedDot(ZRedDotEnum::VIP);
    mgr().RemoveRedDot(ZRedDotEnum::Hero);
    EXPECT_EQ(node->destroyed, 1);
    EXPECT_EQ(mgr().GetRedDot(ZRedDotEnum::Hero), nullptr);
}

TEST_F(ZRedDotMgrTest, NestedEvaluation_ChildReevaluatesParentFirst) {
    auto parent = Make(ZRedDotEnum::EquipForge, 19, true);
    auto child = Make(ZRedDotEnum::EquipIntensify, 20, true);
    // The child's check updates the parent first, so the parent's 19 is recorded before the
    // child's own 20.
    child->before = [this] { mgr().UpdateRedDot(ZRedDotEnum::EquipForge); };
    mgr().InitRedDot(parent);
    shown.clear();
    mgr().InitRedDot(child);
    EXPECT_EQ(shown, (std::vector<int>{19, 20}));
    // A check that replaces its own key's node still delivers its own result.
    child->before = [this] { mgr().InitRedDot(Make(ZRedDotEnum::EquipIntensify, 21, false)); };
    shown.clear();
    mgr().UpdateRedDot(ZRedDotEnum::EquipIntensify);
    // The replacement reports -21 as it registers inside the check; then the outer evaluation
    // finishes with the node it began with and reports 20.
    EXPECT_EQ(shown, (std::vector<int>{-21, 20}));
}

TEST_F(ZRedDotMgrTest, Later_OnceAKeyAtTheFramesEnd_WithTheStateThen_AskingAgainWaitsANewRound) {
    auto mail = Make(ZRedDotEnum::Mail, 1, false);
    auto wing = Make(ZRedDotEnum::Wing, 2, false);
    mgr().InitRedDot(mail);
    mgr().InitRedDot(wing);
    shown.clear();
    mail->checks = 0;
    // The state changes between the asks: what shows after the frame is the state at its end.
    for (int i = 0; i < 100; ++i) {
        RedDot::Later::Update({ZRedDotEnum::Wing, ZRedDotEnum::Mail, ZRedDotEnum::VIP});
        mail->state = i % 2 == 0;
    }
    EXPECT_TRUE(shown.empty());
    // A hundred asks for three keys leave three entries. VIP is counted too, though it has no node
    // and will show nothing.
    EXPECT_EQ(RedDot::Later::Count(), 3u);
    Engine::Loop::RunFrame(1.0f / 30);
    // The order is that of the first ask, Wing before Mail. The last turn, i = 99, left mail's
    // state false, hence -1.
    EXPECT_EQ(shown, (std::vector<int>{-2, -1}));
    EXPECT_EQ(mail->checks, 1);
    EXPECT_EQ(RedDot::Later::Count(), 0u);
    // A check that asks again is evaluated again in the same pass, a few rounds at most.
    shown.clear();
    wing->before = [] { RedDot::Later::Update({ZRedDotEnum::Wing}); };
    RedDot::Later::Update({ZRedDotEnum::Wing});
    Engine::Loop::RunFrame(1.0f / 30);
    // Wing asks for itself in each check, so the frame evaluates it four times and then stops; the
    // cap keeps such a node from hanging the frame.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(RedDot::Later::Count(), 1u) << "the rest waits for the next frame";
    // With the hook gone nothing asks again, so the next frame can drain the waiting key.
    wing->before = nullptr;
    Engine::Loop::RunFrame(1.0f / 30);
    EXPECT_EQ(RedDot::Later::Count(), 0u);
}

TEST_F(ZRedDotMgrTest, ReleaseAll_OneFailingNodeDoesNotStopTheWalk_MapAlwaysEmptied) {
    auto a = Make(ZRedDotEnum::Skill, 1);
    auto b = Make(ZRedDotEnum::Wing, 2);
    auto c = Make(ZRedDotEnum::Mail, 3);
    // Only one of the three throws; the sum of 3 below shows that the others were still visited.
    b->throwOnDestroy = true;
    for (auto& n : {a, b, c})
        mgr().InitRedDot(n);
    EXPECT_NO_THROW(mgr().ReleaseAll());
    EXPECT_EQ(a->destroyed + b->destroyed + c->destroyed, 3);
    EXPECT_EQ(mgr().Count(), 0u);
    EXPECT_TRUE(Engine::Log::Contains("broken node"));
}

TEST_F(ZRedDotMgrTest, NodeOfADestroyedOwner_IsDroppedAndNeverCalledBack) {
    auto* widget = Engine::SceneObject::Create("Dot");
    auto node = Make(ZRedDotEnum::Friend, 7, true);
    mgr().InitRedDot(node, widget);
    Engine::DestroyNow(widget);
    // Clears the 7 that registration recorded, so an entry from here on could only come from a
    // late call.
    shown.clear();
    mgr().UpdateRedDot(ZRedDotEnum::Friend);
    // Even a forced state, which needs no check, must not reach the callback once the owner is
    // gone.
    mgr().UpdateRedDot(ZRedDotEnum::Friend, true);
    EXPECT_TRUE(shown.empty());
    // Two updates followed the owner's end, yet OnDestroy ran once.
    EXPECT_EQ(node->destroyed, 1);
    EXPECT_EQ(mgr().GetRedDot(ZRedDotEnum::Friend), nullptr);
}

}  // namespace
