/*
 * Opens the hero window with its real layout and works its panel, confirm dialog and display
 * window as a player would. SetUp writes four hero rows and their texts, Open creates the window
 * and runs frames until the panel is there, and Info then delivers the heroes' states through the
 * message handler. Clicks are judged by the texts shown and by the action frames that Actions
 * decodes from the sent traffic. Layouts, dialogs and models need frames to appear, so the helpers
 * and tests run some before they look.
 */
#include <gtest/gtest.h>

#include "../treasure/GrowthPageTest.h"
#include "core/MessageBase.h"
#include "growth/hero/HeroDisplayWindow.h"
#include "growth/hero/HeroManager.h"
#include "growth/hero/HeroPanel.h"
#include "growth/hero/HeroProcessers.h"
#include "growth/hero/UIHero.h"
#include "protocol/block_320xx.pb.h"
#include "ui/widgets/UICommonHint.h"

namespace {

// The hero window from the data pack, over hero rows written here; both display models load.
class HeroPanelTest : public GrowthPageTest {
protected:
    void SetUp() override {
        StartWith({"UIHero"}, {{"body_a", "Models/body_a"}, {"body_b", "Models/body_b"}});
        for (const char* body : {"body_a", "body_b"})
            world.WriteResource(std::string("Models/") + body + ".xml",
                                std::string("<Object name=\"") + body + "\"/>");
        // The tab is static and outlives the panel, so it is set here and again in TearDown;
        // otherwise a test that changes it would alter where the next one starts.
        HeroPanel::tabType = 2;
        TableWriter w;
        // 206 and 207 share a body; 207 and 208 ask before they are bought; 301 is the last of
        // its own chain.
        for (auto [id, body, cost] :
             {std::tuple{206, "body_a", 0}, {207, "body_a", 300}, {208, "body_b", 500}, {301, "body_b", 0}}) {
            HeroDef row;
            row.m_id = id;
            row.m_type = 3;
            // Text ids are derived from the hero id: 207 is named by text 900207, "hero207", and
            // its requirement is text 910207, "needs207".
            row.m_name = 900000 + id;
            row.m_unlock = "0;";
            row.m_unlock_des = 910000 + id;
            row.m_cost = cost;
            row.m_body_id = body;
            row.SavePublicData(w);
            Text(900000 + id, "hero" + std::to_string(id));
            Text(910000 + id, "needs" + std::to_string(id));
        }
        HeroDefManagerInstance::instance().LoadBytes(w.Take());
        // The second argument is the hero and the first is what it takes, so the sentence reads
        // "buy hero207 for 300".
        Text(8808002, "buy {1} for {0}");
        Text(303800000, "tab one");
        Text(303800001, "heroes");
    }
    void TearDown() override {
        HeroPanel::tabType = 2;
        GrowthPageTest::TearDown();
    }
    // Delivers a full list of (id, state) pairs, all of hero type 3; state 0 is inactive and 1 is
    // activated.
    static void Info(std::initializer_list<std::pair<int, int>> heroes) {
        ProtoNetWorkMessage::gs2c_hero_info msg;
        msg.set_type(1);
        for (auto [id, state] : heroes) {
            auto* h = msg.add_data();
            h->set_hero_data_id(id);
            h->set_type(3);
            h->set_state(state);
        }
        RunHandler<NetWorkMessage::Processergs2c_hero_info>(msg);
    }
    // Reuses a window the test has already opened, so a test can look at it before its layout
    // arrives and call this afterwards. Gives null when the window could not be opened or its
    // panel is not there yet.
    HeroPanel* Open() {
        if (!window)
            window = ui().OpenUI<UIHero>();
        Frames(5);
        return window ? window->m_panel.Get() : nullptr;
    }
    // Gives the dialog only while it is active in the scene, so one that was closed earlier is not
    // taken for a new question.
    CommonHint* Hint() {
        Frames(10);
        UICommonHint* dialog = ui().GetUI<UICommonHint>();
        if (!dialog || !dialog->sceneObject()->activeInHierarchy())
            return nullptr;
        return dialog->sceneObject()->GetComponentInChildren<CommonHint>(true);
    }
    // Decodes the hero actions sent since the last Clear as (hero id, code) pairs, in sending
    // order. Other frames, such as the request for the hero list, are passed over.
    std::vector<std::pair<int, int>> Actions() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& f : sent->Frames())
            if (f.id == 32073) {
                ProtoNetWorkMessage::c2gs_hero_action a;
                a.ParseFromString(f.body);
                out.emplace_back(a.hero_data_id(), a.code());
            }
        return out;
    }
    UIHero* window = nullptr;
};

TEST_F(HeroPanelTest, Shell_ACommandBeforeTheLayoutWaits_ThePanelRedrawsItsOwnTab) {
    window = ui().OpenUI<UIHero>();
    ASSERT_NE(window, nullptr);
    // Before the layout is loaded the window only remembers the command: there is no panel and no
    // request goes out. The request follows once Open has let the layout load, and it must be sent
    // once, not once for the command and once for the load.
    window->SetCommand("3");
    EXPECT_EQ(window->lastJoin, "3");
    EXPECT_FALSE(window->m_panel);
    EXPECT_EQ(Sent(32071), 0);
    HeroPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->lastJoin, "1");
    EXPECT_EQ(Sent(32071), 1) << "the loaded window asks for the heroes";
    EXPECT_EQ(HeroPanel::tabType, 3);
    EXPECT_EQ(TextOf(panel->titleLab), "heroes");
    // The command names no tab: the panel keeps the one it holds.
    panel->OnTabClick(1);
    window->SetCommand("3");
    EXPECT_EQ(HeroPanel::tabType, 1);
    EXPECT_EQ(TextOf(panel->titleLab), "tab one");
}

TEST_F(HeroPanelTest, PaidHeroes207And208_AskFirst_OnlyTheConfirmSends) {
    HeroPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Only 206 is activated, so the panel settles on it and the other three can be chosen as
    // inactive heroes.
    Info({{206, 1}, {207, 0}, {208, 0}, {301, 0}});
    sent->Clear();
    // The panel shows the activated hero of the highest id; choose the inactive 207.
    panel->OnHeroItemClick(HeroManager::instance().GetHeroData(eHeroType::Master, 207));
    panel->OnOperationClick(nullptr);
    CommonHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->m_text), "buy hero207 for 300");
    EXPECT_TRUE(Actions().empty());
    // The left button cancels and the right one confirms. After the cancel the question has to be
    // asked again, and the single action found at the end shows that the first round sent nothing.
    hint->OnClickLeft();
    EXPECT_TRUE(Actions().empty()) << "cancelled";
    panel->OnOperationClick(nullptr);
    ASSERT_NE(hint = Hint(), nullptr);
    hint->OnClickRight();
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{207, 1}}));

    // Any other inactive hero is activated at once.
    sent->Clear();
    panel->OnHeroItemClick(HeroManager::instance().GetHeroData(eHeroType::Master, 301));
    panel->OnOperationClick(nullptr);
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{301, 1}}));

    // The display window asks the same for the next hero 208, naming what it needs.
    sent->Clear();
    HeroDisplayWindow* display = panel->m_herowindow.Get();
    ASSERT_NE(display, nullptr);
    // The window shows 207 but its button acts on the hero after it, 208. The question gives the
    // requirement text of 208, not its price of 500.
    display->DisplayHero(207);
    display->ActiviteHero(nullptr);
    ASSERT_NE(hint = Hint(), nullptr);
    EXPECT_EQ(TextOf(hint->m_text), "buy hero208 for needs208");
    EXPECT_TRUE(Actions().empty());
    hint->OnClickRight();
    EXPECT_EQ(Actions(), (std::vector<std::pair<int, int>>{{208, 1}}));
}

TEST_F(HeroPanelTest, SameBody_KeepsTheLoadedModel_AnotherBodyReplacesIt) {
    HeroPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Info({{206, 1}, {207, 0}, {208, 0}});
    Frames(5);
    // The pointer is kept to compare identity: the same address after choosing 207 means the model
    // was not loaded again. After the change to 208 it is only compared and not read, because the
    // object it pointed to has been replaced.
    Engine::SceneObject* first = panel->model.Get();
    ASSERT_NE(first, nullptr) << "hero 206's model";
    EXPECT_EQ(first->name(), "body_a(Clone)");
    panel->OnHeroItemClick(HeroManager::instance().GetHeroData(eHeroType::Master, 207));
    Frames(5);
    EXPECT_EQ(panel->model.Get(), first) << "207 wears the same body";
    panel->OnHeroItemClick(HeroManager::instance().GetHeroData(eHeroType::Master, 208));
    Frames(5);
    ASSERT_NE(panel->model.Get(), nullptr);
    EXPECT_NE(panel->model.Get(), first);
    EXPECT_EQ(panel->model->name(), "body_b(Clone)");
}

}  // namespace
