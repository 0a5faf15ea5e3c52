#include <gtest/gtest.h>

#include "core/GameDefaultSet.h"
#include "core/GameGlobalData.h"
#include "core/resources/GameUnitCreater.h"
#include "growth/character/characterLeft.h"
#include "items/store/EquipMents.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/PlayerData.h"
#include "world/units/Heltmet.h"
#include "world/units/KindProcessers.h"
#include "world/units/PlayerManager.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UnitResourcesSupport.h"
#include "world/units/Weapon.h"

namespace {

struct Counter {
    int n = 0;
    void On() { ++n; }
};

class WeaponTest : public UnitResourcesTest {
protected:
    // A bare body model under `parent`, its weapon and helmet bones included.
    PlayerMeshControl* Body(Engine::SceneObject* parent) {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("Models/L01_ZS_M_neiyi");
        EXPECT_TRUE(prefab);
        Engine::SceneObject* obj = prefab->Instantiate();
        obj->transform()->SetParent(parent->transform(), false);
        return obj->GetComponent<PlayerMeshControl>();
    }
    static std::string Texture(Weapon* w) {
        auto* render = w->MeshController()->sceneObject()->GetComponentInChildren<Engine::Renderer>(true);
        return render->material()->mainTexture();
    }
    static bool Glow(Weapon* w) { return w->MeshController()->m_effect->active(); }
    void TearDown() override {
        characterLeft::IsOpen = false;
        UnitResourcesTest::TearDown();
    }
};

TEST_F(WeaponTest, StrengthenGlow_StarTexture_RenderOrder) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
    PlayerMeshControl* mesh = Body(holder);
    Counter changes;
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerPanelModelChange, &changes, &Counter::On);
    // Loaded at level 8 and star 10: glowing, on the alternative texture, the own order.
    mesh->SetWeapon("WQ_LV01_MuJian", 8, 10, true);
    Frames(0.2f);
    Weapon* w = mesh->weapon();
    ASSERT_TRUE(w && w->MeshController());
    EXPECT_TRUE(Glow(w));
    EXPECT_EQ(Texture(w), "Texture/Weapon/WQ_LV01_MuJian01");
    auto* render = w->MeshController()->sceneObject()->GetComponentInChildren<Engine::Renderer>(true);
    EXPECT_EQ(render->material()->renderQueue(), 3015);
    EXPECT_EQ(w->sceneObject()->layer(), mesh->m_weaponBone->layer());
    // Level 7, star 9: no glow, its own texture, the others' order.
    mesh->SetWeapon("WQ_LV01_MuJian", 7, 9, false);
    Frames(0.2f);
    w = mesh->weapon();
    ASSERT_TRUE(w && w->MeshController());
    EXPECT_FALSE(Glow(w));
    EXPECT_EQ(Texture(w), "WQ_LV01_MuJian");
    render = w->MeshController()->sceneObject()->GetComponentInChildren<Engine::Renderer>(true);
    EXPECT_EQ(render->material()->renderQueue(), 3014);
    // Only one weapon hangs on the bone.
    EXPECT_EQ(mesh->m_weaponBone->GetComponentsInChildren<Weapon>(true).size(), 1u);
    // The forge's level check: 7 off without a refresh, 8 on with one.
    changes.n = 0;
    mesh->CheckWeaponStrong("7");
    EXPECT_FALSE(Glow(w));
    EXPECT_EQ(changes.n, 0);
    mesh->CheckWeaponStrong("8");
    EXPECT_TRUE(Glow(w));
    EXPECT_EQ(changes.n, 1);
    // Fading keeps the colour, changes the alpha.
    mesh->ChangeWeaponMeshInvisible(true);
    EXPECT_FLOAT_EQ(render->material()->GetVector("_Color").w, 0.2f);
    mesh->ChangeWeaponMeshInvisible(false);
    EXPECT_FLOAT_EQ(render->material()->GetVector("_Color").w, 1.0f);
    // An empty name only removes; type 1 refreshes the windows.
    changes.n = 0;
    mesh->ChangeWeaponMesh("", 1, 0, 0, false);
    Frame();
    EXPECT_FALSE(mesh->weapon());
    EXPECT_EQ(changes.n, 1);
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerPanelModelChange, &changes, &Counter::On);
}

TEST_F(WeaponTest, OwnStarData_RetextureOnlyTheOwnWeapon) {
    Engine::SceneObject* ownObject = Engine::SceneObject::Create("own");
    MainCharacter* character = ownObject->AddComponent<MainCharacter>();
    character->m_control = ownObject->AddComponent<MainCharacterController>();
    PlayerMeshControl* ownBody = Body(ownObject);
    PlayerMeshControl* otherBody = Body(Engine::SceneObject::Create("other"));
    ownBody->SetWeapon("WQ_LV01_MuJian", 0, 0, true);
    otherBody->SetWeapon("WQ_LV01_MuJian", 0, 3, false);
    Frames(0.2f);
    ASSERT_TRUE(ownBody->weapon()->MeshController() && otherBody->weapon()->MeshController());
    auto worn = std::make_shared<Item>();
    worn->m_equipStart = 2;
    worn->m_equipQuality = 1;
    GameGlobalData::instance().playerData().m_equips.GetEquipMent(EquipPart::Weapon)->m_Item = worn;
    UIEM::instance().OnEvent(UIEventEnum::WeaponChangeTexture);
    EXPECT_EQ(ownBody->weapon()->m_start, 12);
    EXPECT_EQ(Texture(ownBody->weapon()), "Texture/Weapon/WQ_LV01_MuJian01");
    EXPECT_EQ(otherBody->weapon()->m_start, 3);
    EXPECT_EQ(Texture(otherBody->weapon()), "WQ_LV01_MuJian");
    // A destroyed weapon no longer listens.
    Engine::DestroyNow(ownBody->weapon()->sceneObject());
    UIEM::instance().OnEvent(UIEventEnum::WeaponChangeTexture);
}

// The own player made invisible by its state word: its weapon, on its own bone outside the body's
// meshes, fades with the body and its strengthen glow goes out; both come back with the bit.
TEST_F(WeaponTest, OwnPlayerInvisible_TheWeaponFadesAndItsGlowGoesOut) {
    Engine::SceneObject* ownObject = Engine::SceneObject::Create("own");
    MainCharacter* character = ownObject->AddComponent<MainCharacter>();
    MainCharacterController* unit = ownObject->AddComponent<MainCharacterController>();
    character->m_control = unit;
    PlayerMeshControl* body = Body(ownObject);
    unit->set_MeshController(body);
    body->SetWeapon("WQ_LV01_MuJian", 8, 0, true);
    Frames(0.2f);
    Weapon* w = body->weapon();
    ASSERT_TRUE(w && w->MeshController());
    w->MeshController()->isEffect = true;  // the glow the model shows of itself
    auto* render = w->MeshController()->sceneObject()->GetComponentInChildren<Engine::Renderer>(true);
    ASSERT_TRUE(render && Glow(w));
    struct Case {
        std::int32_t state;
        float alpha;
        bool glow;
    };
    for (const Case& c : {Case{GameDefaultSet::INVISIBLE_STATE, 0.2f, false}, Case{0, 1.0f, true}}) {
        unit->SwitchState(c.state);
        EXPECT_FLOAT_EQ(render->material()->GetVector("_Color").w, c.alpha) << c.state;
        EXPECT_EQ(Glow(w), c.glow) << c.state;
    }
}

TEST_F(WeaponTest, Helmet_RenderOrderAndLayer) {
    PlayerMeshControl* mesh = Body(Engine::SceneObject::Create("holder"));
    Counter changes;
    UIEM::instance().AddEvent(UIEventEnum::MainPlayerPanelModelChange, &changes, &Counter::On);
    for (const auto& [open, own, order] :
         {std::tuple{false, true, 3015}, std::tuple{false, false, 3014}, std::tuple{true, false, 2000}}) {
        characterLeft::IsOpen = open;
        mesh->ChangeHeltMesh("Helmet_Fasion_TY_ChengZhu", own);
        Frames(0.2f);
        Heltmet* helmet = mesh->heltmet();
        ASSERT_TRUE(helmet && helmet->MeshController());
        auto* render =
            helmet->MeshController()->sceneObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(
                true);
        EXPECT_EQ(render->renderQueue(), order) << open << own;
        EXPECT_EQ(mesh->m_heltmetBone->GetComponentsInChildren<Heltmet>(true).size(), 1u);
    }
    changes.n = 0;
    mesh->ChangeHeltMesh("", false);
    Frame();
    EXPECT_FALSE(mesh->heltmet());
    EXPECT_EQ(changes.n, 1);
    // A helmet with no parent takes the units' layer.
    auto* loose = OrrinCommon::GameUnitCreater::CreateGameUnit<Heltmet>();
    loose->m_resourceName = "Helmet_Fasion_TY_ChengZhu";
    Frames(0.2f);
    EXPECT_EQ(loose->sceneObject()->layer(), 8);
    UIEM::instance().RemoveEvent(UIEventEnum::MainPlayerPanelModelChange, &changes, &Counter::On);
}

// Another player's body completes with one weapon and helmet; its clothes and weapon changes
// reach its models.
TEST_F(WeaponTest, OtherPlayer_DressesAndFollowsEquipmentChanges) {
    auto look = PlayerLook(500);
    look.set_value_flags(1);  // warrior
    look.set_sex(1);
    look.set_weapon(777);  // no item row: the wooden sword
    PlayerBase* player = PlayerManager::instance().Create(500, look);
    ASSERT_TRUE(player);
    player->Info().m_sbk_colthId = 0;
    Frames(0.3f);
    PlayerMeshControl* mesh = player->MeshController();
    ASSERT_TRUE(mesh);
    ASSERT_TRUE(mesh->weapon());
    EXPECT_EQ(mesh->weapon()->m_resourceName, "WQ_LV01_MuJian");
    EXPECT_EQ(mesh->m_weaponBone->GetComponentsInChildren<Weapon>(true).size(), 1u);
    EXPECT_FALSE(mesh->heltmet());

    // Clothes of every career, three models: a taoist takes the third.
    player->Info().m_career = 3;
    ProtoNetWorkMessage::gs2c_sync_equip_event clothes;
    clothes.set_player_id(500);
    clothes.set_part(1);
    clothes.set_equip_data_id(9001);
    Deliver<NetWorkMessage::Processergs2c_sync_equip_event>(clothes);
    EXPECT_EQ(player->Info().m_modelName, "Body_DS");
    EXPECT_EQ(player->Info().m_configID, 9001);
    // An unknown item: the default model.
    clothes.set_equip_data_id(4242);
    Deliver<NetWorkMessage::Processergs2c_sync_equip_event>(clothes);
    EXPECT_EQ(player->Info().m_modelName, "L01_DS_M_neiyi");
    Frames(0.3f);
    mesh = player->MeshController();
    ASSERT_TRUE(mesh);
    // A weapon change to an id without a row: no weapon.
    ProtoNetWorkMessage::gs2c_sync_equip_event weapon;
    weapon.set_player_id(500);
    weapon.set_part(5);
    weapon.set_equip_data_id(0);
    weapon.set_strong_level(4);
    Deliver<NetWorkMessage::Processergs2c_sync_equip_event>(weapon);
    EXPECT_EQ(player->Info().m_weaponStrong, 4);
    EXPECT_FALSE(mesh->weapon());
    // Ids that are no server-driven unit change nothing.
    weapon.set_player_id(9999);
    Deliver<NetWorkMessage::Processergs2c_sync_equip_event>(weapon);
}

}  // namespace
