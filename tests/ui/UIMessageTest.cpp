#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestWorld.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/NoticeQueue.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIMessage.h"

namespace {

class UIMessageTest : public UITest {
protected:
    void SetUp() override {
        Start({{"UIMessage", DataFile("UI/UIMessage.xml")},
               {"UIMessageNode", DataFile("UI/UIMessageNode.xml")}});
        window = UIManager::instance().OpenUI<UIMessage>();
        world.Step(40, 0.05f);  // the layout is there and a quiet second has passed
    }
    void Post(const std::string& text) { UIEM::instance().OnEvent(UIEventEnum::NewMessage, text); }
    // Nodes on screen (active, under the content), with their texts.
    std::vector<UIMessageNode*> OnScreen() {
        std::vector<UIMessageNode*> out;
        for (auto* n : window->sceneObject()->GetComponentsInChildren<UIMessageNode>())
            if (n->bIsIn == false)
                out.push_back(n);
        return out;
    }
    UIMessage* window = nullptr;
};

TEST_F(UIMessageTest, SingleMessageShowsAtOnce_SecondWaitsForCredit_ThenDrains) {
    Post("one");
    EXPECT_EQ(OnScreen().size(), 1u);
    Post("two");
    EXPECT_EQ(OnScreen().size(), 1u);
    EXPECT_EQ(window->m_list.size(), 1u);
    world.Step(6, 0.05f);
    EXPECT_TRUE(window->m_list.empty());
    EXPECT_EQ(OnScreen().size(), 2u);
}

// What the player reads is the label of the node's own layout, whether the text came before that
// layout was there (a new node) or after (a node from the pool).
TEST_F(UIMessageTest, TheNodesLabelShowsTheText_NewNodeAndPooledNode) {
    auto labelText = [this](const std::string& text) {
        for (auto* n : OnScreen())
            if (n->m_str == text) {
                auto* label = n->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
                return label ? label->text() : std::string("<no label>");
            }
        return std::string("<no node>");
    };
    Post("first");
    world.Step(10, 0.05f);
    EXPECT_EQ(labelText("first"), "first");
    world.Step(200, 0.05f);  // gone back to the pool
    ASSERT_TRUE(OnScreen().empty());
    Post("second");
    world.Step(10, 0.05f);
    EXPECT_EQ(labelText("second"), "second");
}

TEST_F(UIMessageTest, ABurstPastTheCap_DropsTheOldestWaitingTexts) {
    Post("shown");
    for (std::size_t i = 0; i < kMaxQueuedNotices + 5; ++i)
        Post("m" + std::to_string(i));
    ASSERT_EQ(window->m_list.size(), kMaxQueuedNotices);
    EXPECT_EQ(window->m_list.front(), "m5");
    EXPECT_EQ(window->m_list.back(), "m" + std::to_string(kMaxQueuedNotices + 4));
}

TEST_F(UIMessageTest, TwentyAtOnce_DrainOneAtATime_AtMostEightStand_AllGoneLater) {
    for (int i = 0; i < 20; ++i)
        Post("m" + std::to_string(i));
    EXPECT_EQ(window->m_list.size(), 19u);
    std::size_t last = window->m_list.size();
    for (int f = 0; f < 200 && !window->m_list.empty(); ++f) {
        world.Step(1, 0.05f);
        EXPECT_LE(last - window->m_list.size(), 1u);
        last = window->m_list.size();
        EXPECT_LE(OnScreen().size(), 8u);
    }
    EXPECT_TRUE(window->m_list.empty());
    world.Step(250, 0.05f);
    EXPECT_TRUE(window->sceneObject()->GetComponentsInChildren<UIMessageNode>().empty());
    // The pool holds the nodes for the next burst.
    EXPECT_GT(UIMessageControl::m_pool()->FreeCount(), 0u);
}

TEST_F(UIMessageTest, NewestStandsLowest_EachOlderOne24Higher) {
    Post("a");
    world.Step(30, 0.05f);
    Post("b");
    world.Step(10, 0.05f);
    auto nodes = OnScreen();
    ASSERT_EQ(nodes.size(), 2u);
    float ya = 0, yb = 0;
    for (auto* n : nodes)
        (n->m_str == "a" ? ya : yb) = n->m_pos.y;
    EXPECT_FLOAT_EQ(yb, -216);
    EXPECT_FLOAT_EQ(ya, -192);
}

}  // namespace
