#include <algorithm>
#include <string>
#include <vector>

#include "login/AutoLoginDriver.h"
#include "login/ServerDataManager.h"
#include "login/UIChoiceServer.h"
#include "platform/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "protocol/block_10xxx.pb.h"
#include "support/ShippedWindow.h"
#include "ui/framework/UIManager.h"

namespace {

class ServerChoiceWindowTest : public ShippedWindowTest {
protected:
    // One region of `servers` servers (the list shows them highest first).
    ChoiceServer* Open(int servers) {
        ProtoNetWorkMessage::ls2c_gameserverlist_ret reply;
        reply.set_region_cnt(1);
        for (int i = 1; i <= servers; ++i) {
            auto* s = reply.add_game_servers();
            s->set_id(i);
            s->set_name("S" + std::to_string(i));
            s->set_status(1);
            s->set_region_name("1");
        }
        ServerDataManager::instance().Init(reply);
        UIManager::instance().OpenUI<UIChoiceServer>();
        Frames(4);
        UIChoiceServer* window = UIManager::instance().GetUI<UIChoiceServer>();
        auto* control = window ? window->MeshController() : nullptr;
        return control ? control->sceneObject()->GetComponent<ChoiceServer>() : nullptr;
    }
    // Where in the chosen region's list the servers the rows show stand, in row order.
    static std::vector<int> Shown(const ChoiceServer& choice) {
        std::vector<int> at;
        const auto& list = choice.m_choiceArea->data();
        for (const auto& row : choice.m_server)
            if (ServerItem* item = row.Get();
                item && item->sceneObject()->activeInHierarchy() && item->data())
                at.push_back(
                    static_cast<int>(std::find(list.begin(), list.end(), item->data()) - list.begin()));
        return at;
    }
    void Touch(Engine::SceneObject* at, float dragY) {
        Engine::Vector2 point;
        ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(at, point));
        Engine::InputDriver::BeginTouch(1, point);
        Frames(1);
        for (int step = 1; step <= 10; ++step) {
            Engine::InputDriver::MoveTouch(1, {point.x, point.y + dragY * static_cast<float>(step) / 10});
            Frames(1);
        }
        Engine::InputDriver::EndTouch(1);
        Frames(1);
    }
};

TEST_F(ServerChoiceWindowTest, ALongRegion_RowsForTheLinesInViewOnly_ADragBringsLaterOnes_ATapChoosesOne) {
    ChoiceServer* choice = Open(600);
    ASSERT_NE(choice, nullptr);
    // Eight lines of two fit the region: rows for them and a line either side, not for 600.
    const std::vector<int> first = Shown(*choice);
    ASSERT_FALSE(first.empty());
    EXPECT_LE(choice->m_server.size(), 24u);
    EXPECT_EQ(first.front(), 0);
    EXPECT_EQ(Text(choice->m_server.front().Get(), "Name"), "S600");
    // The scroll view still sees the whole list's height: 300 lines of 72.
    auto* scroll = choice->m_serverPanel->sceneObject()->GetComponent<Engine::UI::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->bounds().size().y, 299 * 72.0f);

    // A finger drags the list up, as far as a player flicks it, and lets it glide.
    for (int flick = 0; flick < 4; ++flick)
        Touch(choice->m_server[choice->m_server.size() / 2]->sceneObject(), 400);
    Frames(60);
    const std::vector<int> later = Shown(*choice);
    ASSERT_FALSE(later.empty());
    EXPECT_GT(later.front(), 20) << "rows moved on to the servers scrolled into view";
    for (std::size_t i = 1; i < later.size(); ++i)
        EXPECT_EQ(later[i], later[i - 1] + 1) << "in list order";

    // A row in the middle of the view is tapped: its server is the one chosen.
    ServerItem* row = choice->m_server[choice->m_server.size() / 2].Get();
    ASSERT_TRUE(row && row->data());
    const int id = row->data()->id();
    EXPECT_EQ(Text(row, "Name"), "S" + std::to_string(id));
    Engine::Vector2 point;
    ASSERT_TRUE(AutoLoginDriver::ScreenPointOf(row->sceneObject(), point));
    Engine::InputDriver::BeginTouch(1, point);
    Frames(1);
    Engine::InputDriver::EndTouch(1);
    Frames(2);
    ASSERT_TRUE(ServerDataManager::instance().choiceServer());
    EXPECT_EQ(ServerDataManager::instance().choiceServer()->id(), id);
}

TEST_F(ServerChoiceWindowTest, AShortRegion_EveryServerHasItsRow) {
    ChoiceServer* choice = Open(5);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(Shown(*choice), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
