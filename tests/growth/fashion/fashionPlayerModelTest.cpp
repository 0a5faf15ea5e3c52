/*
 * Dresses a player model from four fashion rows and checks the body, weapon, helmet and wing it
 * ends up with. SetUp loads the rows into the fashion table and gathers them in one shared list,
 * which Model() hands to the model. The test then edits that list in place and calls a refresh
 * method, so list and model must go on sharing it. Frames are run after a body change, before the
 * new body is examined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../world/units/UnitResourcesSupport.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/fashion/fashionPlayerModel.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "world/player/Wing.h"
#include "world/units/Heltmet.h"
#include "world/units/PlayerModel.h"

namespace {

// The wardrobe's model dressed from fashion rows: a two-look body, a weapon on the weapon bone,
// a helmet on the head bone and a wing that switches off and on.
class fashionPlayerModelTest : public UnitResourcesTest {
protected:
    void SetUp() override {
        UnitResourcesTest::SetUp();
        TableWriter w;
        const struct {
            int id, part;
            const char* mesh;
        } rows[] = {{1, 1, "WQ_LV01_MuJian"},
                    {2, 2, "L01_ZS_F_neiyi;L01_ZS_M_neiyi"},
                    {3, 3, "Helmet_Fasion_TY_ChengZhu"},
                    {4, 4, "Wing_01"}};
        // The same mesh text goes into all three mesh columns, so the result does not depend on
        // which of them the model reads.
        for (const auto& r : rows) {
            NewFashionDef row;
            row.m_iD = r.id;
            row.m_tpye = r.part;
            row.m_zSFashionMesh = r.mesh;
            row.m_fSFashionMesh = r.mesh;
            row.m_dSFashionMesh = r.mesh;
            row.SavePublicData(w);
        }
        NewFashionDefManagerInstance::instance().LoadBytes(w.Take());
        for (int id = 1; id <= 4; ++id)
            pieces->push_back(NewFashionDefManagerInstance::instance().GetDataByID(id));
    }
    // The rows are handed over before SetCon. Its last argument, 5, equals the anchor's layer, and
    // the test expects that layer on the body.
    fashionPlayerModel* Model(int look) {
        auto* model = OrrinCommon::GameUnitCreater::CreateGameUnit<fashionPlayerModel>();
        model->SetFahionDef(pieces);
        model->SetCon(1, look, 5);
        model->transform()->SetParent(anchor->transform(), false);
        return model;
    }
    // Counts the node itself and its whole subtree, so a piece left under any bone is found.
    static int Count(Engine::Transform* t, const std::string& name) {
        int n = t->sceneObject()->name() == name ? 1 : 0;
        for (Engine::Transform* c : t->children())
            n += Count(c, name);
        return n;
    }

    std::shared_ptr<fashionPlayerModel::Rows> pieces = std::make_shared<fashionPlayerModel::Rows>();
    Engine::SceneObject* anchor = [] {
        Engine::SceneObject* o = Engine::SceneObject::Create("anchor");
        o->set_layer(5);
        return o;
    }();
};

TEST_F(fashionPlayerModelTest, BodyOfTheLook_PiecesOnTheirBones_OnePerPartAfterAClothesRefresh) {
    fashionPlayerModel* model = Model(1);
    Frames(0.3f);
    ASSERT_TRUE(model->MeshController());
    // The clothes row names two meshes split by a semicolon; look 1 takes the second.
    EXPECT_EQ(model->sceneObject()->name(), "L01_ZS_M_neiyi");
    EXPECT_EQ(model->sceneObject()->layer(), 5);
    PlayerMeshControl* body = model->MeshController();
    ASSERT_TRUE(model->weapon());
    EXPECT_EQ(model->weapon()->transform()->parent(), body->m_weaponBone->transform());
    ASSERT_TRUE(model->m_heltmet);
    EXPECT_EQ(model->m_heltmet->m_resourceName, "Helmet_Fasion_TY_ChengZhu");
    ASSERT_TRUE(model->m_wing);
    EXPECT_EQ(model->m_wing->m_resourceName, "Wing_01");

    // The wing switched off and on again.
    pieces->pop_back();
    // The wing row was pushed last, so pop_back removes exactly that one.
    model->FreshWing();
    EXPECT_FALSE(model->m_wing);
    pieces->push_back(NewFashionDefManagerInstance::instance().GetDataByID(4));
    model->FreshWing();
    EXPECT_TRUE(model->m_wing);

    // Without clothes the default display body; the old weapon went with the old body.
    pieces->erase(pieces->begin() + 1);
    // Index 1 is the clothes row with id 2; weapon, helmet and wing rows stay in the list.
    model->FreshCloth();
    Frames(0.3f);
    EXPECT_EQ(model->BodyName(), GameHelpers::SelectModels(1, 1, "Init"));
    // A weapon left over from the first body would bring this count to 2.
    EXPECT_LE(Count(model->transform(), "weapon"), 1);
}

}  // namespace
