/*
 * Drives the look-at-player view from the server's reply down to painted pixels. The view tests
 * share one path: Look builds a reply, the rank-look handler takes it in, some frames pass while
 * the window opens, and View finds the component whose widgets are then read. The fixture puts one
 * body resource, two treasure rows and one text in place beforehand. The percentage table and the
 * layout check need no reply and stand apart from that path.
 */
#include <gtest/gtest.h>

#include "SocialTestSupport.h"
#include "growth/character/characterLeft.h"
#include "growth/treasure/UICimeliaDataMgr.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Painter.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"
#include "platform/ui/LayoutChecker.h"
#include "platform/ui/Sprite.h"
#include "social/PlayerInfo.h"
#include "social/RankLookProcesser.h"
#include "world/units/PlayerModel.h"

namespace {

using namespace NetWorkMessage;

// The percentage text: none below a thousandth, no decimal when a tenth would show none, else one.
TEST(PlayerInfoPercent, ConverToPercent_Table) {
    // Zero is written without a percent sign, and 0.0009 falls under the same rule. 15.5%, 150%
    // and 100% are also the texts that the look test expects in the view.
    const std::pair<float, const char*> cases[] = {
        {155 / 1000.f, "15.5%"}, {150 / 1000.f, "15%"}, {0.f, "0"},        {0.0009f, "0"},
        {1500 / 1000.f, "150%"}, {0 + 1.0f, "100%"},    {0.0123f, "1.2%"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(PlayerInfo::ConverToPercent(v), text) << v;
}

// SocialTest::SetUp asks Layouts and Resources what to start with, so both overrides take effect
// before the rest of this SetUp runs.
class PlayerInfoTest : public SocialTest {
protected:
    std::vector<std::string> Layouts() override { return {"UIPlayerInfo"}; }
    // The path is the one SetUp writes the body file under, there with its .xml ending; the two
    // must stay the same.
    std::vector<std::pair<std::string, std::string>> Resources() override {
        return {{"L01_ZS_M_neiyi", "Models/L01_ZS_M_neiyi"}};
    }
    void SetUp() override {
        SocialTest::SetUp();
        world.WriteResource("Models/L01_ZS_M_neiyi.xml", DataFile("Models/L01_ZS_M_neiyi.xml"));
        TableWriter w;
        // Only types 1 and 3 get a row, and each has its own picture, so an icon tells which
        // treasure a slot shows. The career is the one Look sends.
        for (const auto& [id, type] : {std::pair{1110, 1}, std::pair{3110, 3}}) {
            CimeliaDef row;
            row.m_id = id;
            row.m_level = 10;
            row.m_type = type;
            row.m_career = 1;
            row.m_picture = type == 1 ? "pic1" : "pic3";
            row.SavePublicData(w);
        }
        CimeliaDefManagerInstance::instance().LoadBytes(w.Take());
        Text(302000017, "Attack");
    }
    // Builds the reply for one player; `treasures` holds pairs of treasure id and type. The type
    // is sent as given, not read from the table, so a test must pair them as SetUp does, such as
    // 1110 with 1. An empty list makes a player without treasures.
    static ProtoNetWorkMessage::gs2c_rank_look Look(std::vector<std::pair<int, int>> treasures) {
        ProtoNetWorkMessage::gs2c_rank_look look;
        look.set_player_id(7);
        look.set_name("Rook");
        look.set_level(30);
        look.set_career(1);
        auto* attr = look.mutable_attr();
        attr->set_career(1);
        attr->set_sex(1);
        // Sent in thousandths: 155 / 1000 is 0.155, which the view writes as 15.5%.
        attr->set_hit(155);
        attr->set_crit_damage(0);
        attr->set_attack_speed(0);
        attr->set_phy_attack_bottom(10);
        attr->set_phy_attack_top(20);
        for (const auto& [id, type] : treasures) {
            auto* c = look.add_cimelia_list();
            c->set_id(id);
            c->set_type(type);
        }
        return look;
    }
    // Null until the window is open, so a test lets frames pass and asserts on the answer before
    // using it.
    PlayerInfo* View() {
        UIPlayerInfo* window = ui().GetUI<UIPlayerInfo>();
        return window ? window->sceneObject()->GetComponentInChildren<PlayerInfo>(true) : nullptr;
    }
    static std::string Icon(const Engine::Ref<Engine::SceneObject>& slot) {
        Engine::Transform* t = slot ? slot->transform()->Find("Icon") : nullptr;
        auto* s = t ? t->sceneObject()->GetComponent<Engine::UI::Sprite>() : nullptr;
        return s ? s->spriteName() : "<none>";
    }
};

// The problems are gathered into one text, so a single failure names all of them.
TEST_F(PlayerInfoTest, Layout_NamesOnlyWhatExists) {
    std::string text;
    for (const auto& problem :
         Engine::UI::CheckLayout("UI/UIPlayerInfo.xml", DataFile("UI/UIPlayerInfo.xml")))
        text += problem.ToString() + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

// The reply opens the view on the look; a slot whose treasure type the player lacks stays empty
// instead of showing the treasure drawn before it, for this player or the one before.
TEST_F(PlayerInfoTest, Look_OpensTheViewAndEmptySlotsStayEmpty) {
    RunHandler<Processergs2c_rank_look>(Look({{1110, 1}, {3110, 3}}));
    Frames(12);
    PlayerInfo* view = View();
    ASSERT_NE(view, nullptr);
    // A treasure's slot is its type less one: type 1 fills slot 0 and type 3 fills slot 2, while
    // slots 1 and 3 between them must stay empty.
    ASSERT_EQ(view->m_BaoWu.size(), 5u);
    EXPECT_TRUE(characterLeft::IsOpen);
    EXPECT_EQ(TextOf(view->m_name), "Rook");
    EXPECT_EQ(TextOf(view->m_hit), "15.5%");
    EXPECT_EQ(TextOf(view->m_armor), "150%");
    EXPECT_EQ(TextOf(view->m_speed), "100%");
    EXPECT_EQ(TextOf(view->m_phyAttact), "10-20");
    EXPECT_EQ(TextOf(view->m_attackRevert), "Attack");
    // Look sets no VIP level, so this is how an unset one reads.
    EXPECT_EQ(TextOf(view->m_vip), "0");
    EXPECT_EQ(Icon(view->m_BaoWu[0]), "pic1");
    EXPECT_EQ(Icon(view->m_BaoWu[1]), "");
    EXPECT_EQ(Icon(view->m_BaoWu[2]), "pic3");
    EXPECT_EQ(Icon(view->m_BaoWu[3]), "");
    // The next player lacks type 1 and 3: nothing of the first player's is left.
    RunHandler<Processergs2c_rank_look>(Look({}));
    // The window is already open and `view` stays in use: the second look refills the same
    // component instead of opening another.
    Frames(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Icon(view->m_BaoWu[static_cast<std::size_t>(i)]), "") << i;
    // Closing forgets the look.
    view->ExitOnClick();
    // The look is held in a static, which would otherwise outlive the window and the test.
    EXPECT_EQ(PlayerInfo::G_playerInfo, nullptr);
}

// A treasure's description hides the model until it closes; an empty slot or the medal leaves it
// shown. Each showing makes a new model and each hiding destroys it.
TEST_F(PlayerInfoTest, Model_HiddenUnderATreasureDescription_RemadeOnEachShowing) {
    UICimeliaDataMgr::instance().m_StepsStar = 10;
    ProtoNetWorkMessage::gs2c_rank_look look = Look({{1110, 1}});
    look.set_medal(5);
    RunHandler<Processergs2c_rank_look>(look);
    Frames(12);
    PlayerInfo* view = View();
    ASSERT_NE(view, nullptr);
    // This is the anchor's object, which stays while the PlayerModel held in m_player is destroyed
    // and remade.
    Engine::SceneObject* model = view->m_model->sceneObject();
    const auto shown = [model] { return model->activeInHierarchy(); };
    ASSERT_TRUE(shown());
    struct Case {
        int slot;  // -1: the medal
        bool hides;
    };
    // The hiding case must come last: the two before it expect the model still shown, and the
    // event after the loop brings it back. Slot 1 is empty because the look carries only a type 1
    // treasure.
    for (const Case& c : {Case{1, false}, Case{-1, false}, Case{0, true}}) {
        if (c.slot < 0)
            view->MedalCallBack(nullptr);
        else
            view->BaoWuCallBack(view->m_BaoWu[static_cast<std::size_t>(c.slot)].Get());
        EXPECT_EQ(shown(), !c.hides) << c.slot;
    }
    UIEM::instance().OnEvent(UIEventEnum::CimeliaDesHide);
    EXPECT_TRUE(shown());

    PlayerModel* first = view->m_player.Get();
    ASSERT_NE(first, nullptr);
    UIEM::instance().OnEvent(UIEventEnum::PlayerInfoHide);
    Frames(1);
    // The reference is asked anew after each event. Comparing with `first` would prove little,
    // since a new model may be given the old one's address.
    EXPECT_EQ(view->m_player.Get(), nullptr);
    UIEM::instance().OnEvent(UIEventEnum::PlayerInfoShow);
    Frames(2);
    EXPECT_NE(view->m_player.Get(), nullptr);
}

// The looked-at player stands in the view as a figure of a player's colour, feet at the window's
// model anchor and as tall as the anchor scales it, named by career and sex, inside the window.
TEST_F(PlayerInfoTest, Model_IsPaintedAtTheAnchorAsTheLookedAtPlayersFigure) {
    RunHandler<Processergs2c_rank_look>(Look({}));
    Frames(12);
    PlayerInfo* view = View();
    ASSERT_NE(view, nullptr);
    PlayerModel* model = view->m_player.Get();
    ASSERT_NE(model, nullptr);
    auto* marker = model->sceneObject()->GetComponent<Engine::UnitMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->kind, Engine::UnitMarker::Kind::Player);
    EXPECT_GT(marker->height, 0.f);
    EXPECT_NE(marker->name.find(GameHelpers::GetCareer(1)), std::string::npos) << marker->name;

    const Engine::Device& device = Engine::Device::Instance();
    Engine::Painter painter(device.ScreenWidth(), device.ScreenHeight());
    painter.Draw();
    Engine::Camera* cam = Engine::Camera::FindCameraForLayer(view->m_model->sceneObject()->layer());
    ASSERT_NE(cam, nullptr);
    const Engine::Vector3 feet = cam->WorldToScreenPoint(view->m_model->position());
    // The marker's height is in the anchor's own units, and TransformPoint applies the anchor's
    // scale, so the distance from feet to head on screen follows the layout.
    const Engine::Vector3 head =
        cam->WorldToScreenPoint(view->m_model->TransformPoint(Engine::Vector3{0, marker->height, 0}));
    // Screen points count up from the bottom, painted rows down from the top, hence the flip: on a
    // screen 720 high, feet at 200 are in row 520, and the head is in a smaller row.
    const int fx = static_cast<int>(feet.x), fy = device.ScreenHeight() - static_cast<int>(feet.y);
    const int tall = static_cast<int>(head.y - feet.y);
    ASSERT_GT(tall, 100) << "the layout's anchor sizes the figure";
    // PixelAt is compared as a whole 32-bit value, so the marker colour needs its top byte filled
    // in first.
    const std::uint32_t player =
        0xFF000000u | Engine::Painter::MarkerColor(static_cast<int>(Engine::UnitMarker::Kind::Player));
    int inside = 0, beside = 0;
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x) {
            if (painter.PixelAt(x, y) != player)
                continue;
            // The box reaches a sixth of the height to either side of the feet, with 2 pixels to
            // spare for the cut to whole numbers. For a figure 120 tall that is 22 pixels each
            // way, from 122 above the feet to 2 below.
            const bool in = std::abs(x - fx) <= tall / 6 + 2 && y <= fy + 2 && y >= fy - tall - 2;
            (in ? inside : beside)++;
        }
    // The box without its margin covers about tall * tall / 3, so at least half of it must be
    // painted: over 2400 pixels for a height of 120.
    EXPECT_GT(inside, tall * tall / 6) << "a figure stands on the anchor";
    EXPECT_EQ(beside, 0) << "and nowhere else";
}

}  // namespace
