/*
 * Checks which body mesh a player model picks for a career and clothes id, and what hangs on it
 * once loaded: layers, weapon glow, wing and helmet. Item rows supply the mesh names, Model
 * creates a unit under the anchor and equips it, and the tests then step frames before they read
 * any result.
 */
#include <gtest/gtest.h>

#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/player/Wing.h"
#include "world/units/Heltmet.h"
#include "world/units/PlayerModel.h"
#include "world/units/UnitResourcesSupport.h"

namespace {

// Items 9003 (the warrior's starting body) and 9004 (the wooden sword) for models that load.
class PlayerModelTest : public UnitResourcesTest {
protected:
    void SetUp() override {
        UnitResourcesTest::SetUp();
        TableWriter w;
        for (auto [id, mesh, career] :
             {std::tuple{9001, "Body_ZS;Body_FS;Body_DS", 0}, std::tuple{9002, "Body_Mage", 2},
              std::tuple{9003, "L01_ZS_M_neiyi", 1}, std::tuple{9004, "WQ_LV01_MuJian", 0}}) {
            ItemDef row;
            row.m_id = id;
            row.m_usecareer = career;
            row.m_equipMesh = mesh;
            row.SavePublicData(w);
        }
        ItemDefManagerInstance::instance().LoadBytes(w.Take());
    }
    // The fixed 1 after the career matches the 1 that the clothes-less case in BodyChoice passes
    // to SelectModels.
    PlayerModel* Model(int career, int clothes, int weapon = 0, int strong = 0, int wing = 0) {
        auto* model = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerModel>();
        model->transform()->SetParent(anchor->transform(), false);
        model->SetEquipment(career, 1, clothes, weapon, strong, wing, 0, 0, 5);
        return model;
    }
    // Runs while the fixture is constructed, after its base class and before SetUp.
    Engine::SceneObject* anchor = [] {
        Engine::SceneObject* o = Engine::SceneObject::Create("anchor");
        o->set_layer(5);
        return o;
    }();
};

TEST_F(PlayerModelTest, BodyChoice) {
    struct Case {
        int career;
        int clothes;
        std::string body;
    };
    // Row 9001 has three cells, so career 3 takes the third and career 1 the first. Row 9002 has a
    // single cell, which careers 1 and 3 both get although the row names career 2.
    for (const Case& c : {Case{3, 9001, "Body_DS"}, Case{1, 9001, "Body_ZS"}, Case{1, 9002, "Body_Mage"},
                          Case{3, 9002, "Body_Mage"}, Case{2, 0, GameHelpers::SelectModels(2, 1, "Base")}}) {
        PlayerModel* model = Model(c.career, c.clothes);
        Frame();
        EXPECT_EQ(model->bodyName(), c.body) << c.career << " " << c.clothes;
    }
}

TEST_F(PlayerModelTest, LoadedModel_LayerWeaponGlowWingAndHelmet) {
    // Strengthen 7 and 8 sit on either side of the point where the weapon's glow comes on.
    for (const auto& [strong, glow] : {std::pair{7, false}, std::pair{8, true}}) {
        PlayerModel* model = Model(1, 9003, 9004, strong);
        // Set before the frames run; the unit and its loaded mesh must then both be on layer 26,
        // not on the anchor's layer 5.
        model->IsMoveToUIModelLayer = true;
        Frames(0.3f);
        ASSERT_TRUE(model->MeshController());
        EXPECT_EQ(model->sceneObject()->layer(), 26);
        EXPECT_EQ(model->MeshController()->sceneObject()->layer(), 26);
        PlayerWeapon* weapon = model->weapon();
        ASSERT_TRUE(weapon && weapon->MeshController()) << strong;
        EXPECT_EQ(weapon->MeshController()->m_effect->active(), glow) << strong;
        EXPECT_FALSE(model->m_wing) << "no wing id, no wing";
    }
    // A castle suit without a row: no body, but the lord's helmet.
    PlayerModel* lord = Model(1, 0);
    // Clothes 0 still gave a base body in BodyChoice, so it is the suit id that leaves this model
    // without one.
    lord->SetSbkInfo(4242, 0);
    Frames(0.3f);
    EXPECT_FALSE(lord->MeshController());
    ASSERT_TRUE(lord->m_heltmet);
    EXPECT_EQ(lord->m_heltmet->m_resourceName, "Helmet_Fasion_TY_ChengZhu");
}

}  // namespace
