/*
 * Chooses the body, weapon and helmet models of a player's unit and hangs them once the body has
 * loaded. OnStart starts the load with the chosen body; SetClothesOver then settles visibility
 * through ShowMesh and asks the other two choosers for sub-models. Each choice tries a suit id
 * from the look first and the fashion stored in PlayerManager next. The fashions are read at the
 * moment of choosing, so a list stored later changes nothing until a chooser runs again.
 */
#include "world/units/PlayerBase.h"

#include "config/ItemDefManager.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/GameGlobalData.h"
#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"
#include "world/units/ModelCells.h"
#include "world/units/NPCBase.h"
#include "world/units/OtherStates.h"
#include "world/units/PlayerManager.h"

using ModelCells::Entry;
using ModelCells::FashionCell;
using ModelCells::FashionWarriorEntry;
using ModelCells::Suit;
using ModelCells::SuitCell;

std::string PlayerBase::ChooseBodyModel() {
    const GamePlayerInfo& info = Info();
    // Refreshed before the suit test, so the member holds the stored clothes fashion even when a
    // suit decides the body.
    m_fashionCloth = PlayerManager::instance().GetFashionInfoByPart(info.m_ID, 2);
    if (const SbkEquipmentDef* suit = Suit(info.m_sbk_colthId))
        return Entry(SuitCell(*suit, info.m_career), info.m_sex);
    if (m_fashionCloth) {
        if (const NewFashionDef* row =
                NewFashionDefManagerInstance::instance().GetDataByID(m_fashionCloth->fashion_id())) {
            // Show type 2 takes the warrior cell whole; other types select an entry from the
            // career's cell. A fashion id with no row falls through to the look's own model name.
            const int showType = m_fashionCloth->show_type();
            return showType == 2 ? std::string(row->m_zSFashionMesh.view())
                                 : Entry(FashionCell(*row, info.m_career), showType);
        }
    }
    if (!info.m_modelName.empty())
        return info.m_modelName;
    return GameHelpers::SelectModels(info.m_career, info.m_sex, "Init");
}

std::optional<PlayerBase::WeaponChoice> PlayerBase::ChooseWeapon() const {
    const GamePlayerInfo& info = Info();
    if (const SbkEquipmentDef* suit = Suit(info.m_sbk_weaponId))
        return WeaponChoice{Entry(SuitCell(*suit, info.m_career), info.m_sex), 0, 0, true};
    if (const auto fashion = PlayerManager::instance().GetFashionInfoByPart(info.m_ID, 1))
        if (const NewFashionDef* row =
                NewFashionDefManagerInstance::instance().GetDataByID(fashion->fashion_id()))
            return WeaponChoice{FashionWarriorEntry(*row, fashion->show_type()), 0, 0, true};
    // Only a non-zero id without an item row ends here. An id of 0, or one with a row, yields
    // none, and the weapon already on the body stays.
    if (info.m_weaponConfigID != 0 && !ItemDefManagerInstance::instance().GetDataByID(info.m_weaponConfigID))
        return WeaponChoice{"WQ_LV01_MuJian", info.m_weaponStrong, info.m_weaponStart, false};
    return std::nullopt;
}

std::string PlayerBase::ChooseHelmet() const {
    const GamePlayerInfo& info = Info();
    // Tests the bare id, not the suit row, so an id without a row still brings this helmet while
    // the body falls back to other clothes.
    if (info.m_sbk_colthId != 0)
        return "Helmet_Fasion_TY_ChengZhu";
    if (const auto fashion = PlayerManager::instance().GetFashionInfoByPart(info.m_ID, 3))
        if (const NewFashionDef* row =
                NewFashionDefManagerInstance::instance().GetDataByID(fashion->fashion_id()))
            return FashionWarriorEntry(*row, fashion->show_type());
    return {};
}

void PlayerBase::OnStart() {
    SetClothes(ChooseBodyModel());
}

void PlayerBase::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    MessageCharacterController::SetClothesOver(complete, obj);
    PlayerMeshControl* mesh = MeshController();
    if (mesh && GameGlobalData::HasInstance())
        mesh->sceneObject()->set_active(GameGlobalData::instance().m_isShowPlayerMesh);
    if (!complete)
        return;
    ShowMesh(m_bShowMesh);
    // ShowMesh runs the state's Enter, so the controller is fetched and tested again before
    // anything is hung on it.
    mesh = MeshController();
    if (!mesh)
        return;
    if (const auto weapon = ChooseWeapon())
        mesh->SetWeapon(weapon->name, weapon->strongLevel, weapon->start, weapon->IsMainPlayer);
    const std::string helmet = ChooseHelmet();
    if (!helmet.empty())
        mesh->SetHeltMet(helmet, true);
}

void PlayerBase::ShowMesh(bool b) {
    // Stored before the controller test: a decision made while the body is still loading is kept
    // here and applied by SetClothesOver.
    m_bShowMesh = b;
    PlayerMeshControl* mesh = MeshController();
    if (!mesh)
        return;
    Engine::SceneObject* model = mesh->sceneObject();
    if (model->active() != b)
        model->set_active(b);
    if (auto state = GetState())
        state->Enter(this);
}

void PlayerBase::Mine(NPCMine* npc) {
    // A unit already mining keeps its present state, so a second call with another mine does not
    // switch the target.
    if (IsState(CharacterStateType::Mine_STATE))
        return;
    NextState(std::make_shared<OtherMineState>(npc));
}

void PlayerBase::Move(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedMove(startPos, endPos, startTime, endTime, {});
}

void PlayerBase::Stop(Engine::Vector3 startPos, Engine::Vector3 endPos, std::int64_t startTime,
                      std::int64_t endTime) {
    FedStop(startPos, endPos, startTime, endTime);
}
