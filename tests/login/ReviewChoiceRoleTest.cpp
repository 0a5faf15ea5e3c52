#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/RoleCreateNameDefManager.h"
#include "config/TableWriter.h"
#include "helpers/HelpersTestSupport.h"
#include "login/ChoiceRoleData.h"
#include "login/ReviewChoiceRole.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/ui/InputField.h"
#include "protocol/block_25xxx.pb.h"

namespace {

// The review role window with three slots (warrior, mage, taoist) of eight pictures each.
class ReviewChoiceRoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RoleCreateNameDef row;
        row.m_iD = 1;
        row.m_surname = std::string("Li");
        row.m_forenameMale = std::string("Bo");
        row.m_forenameFemale = std::string("Mei");
        TableWriter w;
        row.SavePublicData(w);
        RoleCreateNameDefManagerInstance::instance().LoadBytes(w.Take());
    }
    void MakeWindow() {
        Engine::SceneObject* root = Engine::SceneObject::Create("UIChoiceRole_1");
        input = Engine::SceneObject::Create("Input")->AddComponent<Engine::UI::InputField>();
        window = root->AddComponent<ReviewChoiceRole>();
        window->Input = input;
        for (int career : {1, 2, 3}) {
            auto* slot = Engine::SceneObject::Create("slot")->AddComponent<ReviewSelectRoleItem>();
            slot->m_career = career;
            for (int i = 0; i < 8; ++i)
                slot->m_Items.emplace_back(Engine::SceneObject::Create("picture"));
            window->Roles.emplace_back(slot);
        }
        world.Step(1);
    }
    static int Shown(ReviewSelectRoleItem& slot) {
        for (int i = 0; i < 7; ++i)
            if (slot.m_Items[static_cast<std::size_t>(i)]->active())
                return i;
        return -1;
    }
    static void Roles(std::initializer_list<std::pair<std::int64_t, int>> idsAndCareers) {
        google::protobuf::RepeatedPtrField<ProtoNetWorkMessage::user_player_data> list;
        for (const auto& [id, career] : idsAndCareers) {
            auto* role = list.Add();
            role->set_player_id(id);
            role->set_name("R" + std::to_string(id));
            role->set_career(career);
            role->set_sex(0);
        }
        ChoiceRoleData::instance().Init(&list);
    }

    Engine::TestWorld world;
    ReviewChoiceRole* window = nullptr;
    Engine::UI::InputField* input = nullptr;
};

// With roles the window opens on the first; its enter sends that role's enter request.
TEST_F(ReviewChoiceRoleTest, OpensOnTheFirstRole_EnterSendsIt) {
    SentFrames sent;
    ASSERT_TRUE(sent.connected());
    Roles({{11, 3}, {12, 1}});
    MakeWindow();
    EXPECT_FALSE(window->InCreate);
    ASSERT_TRUE(window->m_SelectData);
    EXPECT_EQ(window->m_SelectData->player_id(), 11);
    EXPECT_EQ(input->value(), "R11");
    EXPECT_EQ(Shown(*window->Roles[0]), 4) << "a female taoist";
    EXPECT_EQ(Shown(*window->Roles[2]), 0) << "an empty slot";
    window->OnClickInto();
    ASSERT_EQ(sent.Frames().size(), 1u);
    EXPECT_EQ(sent.Frames()[0].id, 25005);
    EXPECT_EQ(ChoiceRoleData::instance().usePlayerId(), 11);
}

// An empty slot in select mode switches to create mode with the warrior, male and a random name.
TEST_F(ReviewChoiceRoleTest, EmptySlot_SwitchesToCreateMode) {
    Roles({{11, 3}});
    MakeWindow();
    window->m_sex = 0;
    window->Roles[1]->OnClick();
    EXPECT_TRUE(window->InCreate);
    EXPECT_EQ(window->m_career, 1);
    EXPECT_EQ(window->m_sex, 1);
    EXPECT_EQ(window->cur.Get(), window->Roles[0].Get());
    EXPECT_FALSE(input->value().empty());
    EXPECT_EQ(Shown(*window->Roles[0]), 1);
}

// Blanks go; with a character limit at most six characters stay.
TEST_F(ReviewChoiceRoleTest, NameInput_NoBlanksAtMostSix) {
    Roles({});
    MakeWindow();
    input->set_characterLimit(12);
    input->set_value("abcde fghi j");
    window->OnClickInput();
    EXPECT_EQ(input->value(), "abcdef");
    input->set_characterLimit(0);
    input->set_value("abcde fghij");
    window->OnClickInput();
    EXPECT_EQ(input->value(), "abcdefghij");
}

}  // namespace
