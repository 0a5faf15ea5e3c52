/*
 * Builds the character figure shown in windows from values handed to it rather than from a
 * registered player. The setters merely store career, sex, item ids, suits and fashions, so they
 * must run before OnStart picks the body. When the body has loaded, SetClothesOver prepares the
 * object for the window and then dresses weapon, wing and helmet in that order. Wing and helmet
 * are attached in callbacks once their own models arrive, and the weapon finishes itself in
 * MeshSetOver.
 */
#include "world/units/PlayerModel.h"

#include "config/ItemDefManager.h"
#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "helpers/LocallySaveFile.h"
#include "helpers/WindowFigure.h"
#include "platform/Material.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/SpinWith3DWorld.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/player/Wing.h"
#include "world/units/Heltmet.h"
#include "world/units/ModelCells.h"

namespace {

constexpr int kUIModelLayer = 26;

// A fashion's model: the warrior cell whole for show type 2, else the career cell's entry.
std::string FashionName(const ProtoNetWorkMessage::fashion_info& f, int career) {
    const NewFashionDef* row = NewFashionDefManagerInstance::instance().GetDataByID(f.fashion_id());
    if (!row)
        return {};
    return f.show_type() == 2 ? std::string(row->m_zSFashionMesh.view())
                              : ModelCells::Entry(ModelCells::FashionCell(*row, career), f.show_type());
}

// An item's model: the whole cell with fewer than two names, else the career's entry.
std::string ItemModel(const ItemDef& row, int career) {
    const std::string cell(row.m_equipMesh.view());
    const std::vector<std::string> parts = GameHelpers::NormalDecode(cell);
    // With three names, career 2 gives index 1, the second name. Career 4 gives index 3, past the
    // end, and yields an empty name, which callers treat as having no model of its own.
    if (parts.size() < 2)
        return cell;
    const int index = career - 1;
    return index >= 0 && static_cast<std::size_t>(index) < parts.size()
               ? parts[static_cast<std::size_t>(index)]
               : std::string();
}

void ResetLocal(Engine::Transform* t) {
    t->set_localPosition(Engine::Vector3::Zero());
    t->set_localEulerAngles({0, 0, 0});
    t->set_localScale(Engine::Vector3::One());
}

}  // namespace

// The window weapon.

void PlayerWeapon::OnStart() {
    // Without a name nothing is loaded. The callback is empty because the work on the loaded mesh
    // is in MeshSetOver.
    if (!m_resourceName.empty())
        InitResource(m_resourceName, [](bool, Engine::SceneObject*) {});
}

void PlayerWeapon::MeshSetOver() {
    WeaponControll* mesh = MeshController();
    if (!mesh)
        return;
    mesh->transform()->set_localRotation(Engine::Quaternion::Identity());
    mesh->transform()->set_localScale(Engine::Vector3::One());
    // The figure's layer was set before this weapon existed, so the weapon takes over the layer of
    // the bone it hangs on.
    if (Engine::Transform* parent = transform()->parent())
        PlayerModel::SetLayer(sceneObject(), parent->sceneObject()->layer(), true);
    // DressWeapon passes the strong level for item weapons only; suit and fashion weapons arrive
    // here with 0.
    if (Engine::SceneObject* effect = mesh->m_effect.Get())
        effect->set_active(m_strongLevel > LEVEL);
    // Runs after layer and effect are set, when the mesh is certain to exist.
    if (m_action)
        m_action();
    if (Engine::Renderer* render = mesh->sceneObject()->GetComponentInChildren<Engine::Renderer>(true))
        render->material()->set_renderQueue(2000);
}

// The window model.

void PlayerModel::SetEquipment(int career, int sex, int clothesId, int weaponId, int strongLevel, int wingId,
                               int wingViewId, int wingLevel, int layer) {
    (void)wingLevel;
    // Stores the values without touching a figure already built.
    m_career = career;
    m_sex = sex;
    m_clothesId = clothesId;
    m_weaponId = weaponId;
    m_strongLevel = strongLevel;
    m_wingId = wingId;
    m_wingViewId = wingViewId;
    m_layer = layer;
}

void PlayerModel::SetSbkInfo(int sbkClothId, int sbkWeaponId) {
    m_sbkclothesId = sbkClothId;
    m_sbkweaponId = sbkWeaponId;
}

void PlayerModel::SetFahionData(std::vector<ProtoNetWorkMessage::fashion_info> infos) {
    m_fashionInfo = std::move(infos);
    m_hasFashionList = true;
}

std::optional<ProtoNetWorkMessage::fashion_info> PlayerModel::GetFashionInfoByPart(int part) const {
    // Without a list being set, there are no fashions at all, and every part falls back to suit or
    // item.
    if (!m_hasFashionList)
        return std::nullopt;
    for (const auto& f : m_fashionInfo)
        if (f.part() == part)
            return f;
    return std::nullopt;
}

void PlayerModel::SetLayer(int layer, bool isIncludeChild) {
    SetLayer(sceneObject(), layer, isIncludeChild);
}

void PlayerModel::SetLayer(Engine::SceneObject* go, int layer, bool isIncludeChild) {
    if (!go)
        return;
    go->set_layer(layer);
    // The recursion covers the whole tree below the object; without the flag only the object
    // itself changes.
    if (isIncludeChild)
        for (Engine::Transform* child : go->transform()->children())
            SetLayer(child->sceneObject(), layer, true);
}

void PlayerModel::OnStart() {
    m_clothF = GetFashionInfoByPart(2);
    m_bodyName.clear();
    // A suit id decides alone, even when its row is missing. Otherwise a clothes fashion comes
    // before the clothes item, and a fashion that yields no name goes straight to the base body,
    // not to the item.
    if (m_sbkclothesId != 0) {
        m_sbkclothDef = ModelCells::Suit(m_sbkclothesId);
        if (!m_sbkclothDef) {
            // No body to load; the helmet of the suit still shows.
            SetClothesOver(false, nullptr);
            return;
        }
        m_bodyName = ModelCells::Entry(ModelCells::SuitCell(*m_sbkclothDef, m_career), m_sex);
    } else if (m_clothF) {
        m_bodyName = FashionName(*m_clothF, m_career);
    } else if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(m_clothesId)) {
        m_bodyName = ItemModel(*row, m_career);
    }
    // Clothes of no model of their own (or none) show the career's base body.
    if (m_bodyName.empty())
        m_bodyName = GameHelpers::SelectModels(m_career, m_sex, "Base");
    SetClothes(m_bodyName);
}

void PlayerModel::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    // A failed load skips all the window setup, as well as weapon and wing, and goes directly to
    // the helmet.
    if (complete && obj) {
        std::string name = obj->name();
        // Instantiated objects carry this 7-character suffix; cutting it turns "Body(Clone)" into
        // "Body".
        if (const auto at = name.find("(Clone)"); at != std::string::npos)
            name.erase(at, 7);
        sceneObject()->set_name(name);
        ResetLocal(transform());
        // The object itself and its first child are both reset, since either could carry an offset
        // from loading.
        if (transform()->childCount() > 0)
            ResetLocal(transform()->GetChild(0));
        Engine::Transform* parent = transform()->parent();
        // The flag overrides the parent's layer, and an object without a parent gets layer 0.
        // Children are included because the body has just been added below.
        const int layer =
            IsMoveToUIModelLayer ? kUIModelLayer : (parent ? parent->sceneObject()->layer() : 0);
        SetLayer(layer, true);
        // Both components are looked for first, so a second change of clothes on the same object
        // does not add them twice.
        if (!sceneObject()->GetComponent<SpinWith3DWorld>())
            sceneObject()->AddComponent<SpinWith3DWorld>();
        if (!sceneObject()->GetComponent<Engine::UI::Widget>()) {
            // Setting up the widget with its pivot and size can shift the object, so the world
            // position is saved before and put back after.
            const Engine::Vector3 world = transform()->position();
            auto* widget = sceneObject()->AddComponent<Engine::UI::Widget>();
            widget->set_depth(1);
            widget->set_pivot(Engine::UI::Pivot::Bottom);
            widget->SetDimensions(2, 2);
            transform()->set_position(world);
        }
        WindowFigure::Show(sceneObject(), Engine::UnitMarker::Kind::Player,
                           WindowFigure::CareerAndSex(m_career, m_sex));
        DressWeapon();
        // A wing id whose row is missing ends the dressing here, before the helmet. With an id of
        // 0 or less the wing step is skipped, even if a wing fashion is stored.
        if (m_wingId > 0 && !DressWing())
            return;
    }
    DressHelmet();
}

void PlayerModel::DressWeapon() {
    PlayerMeshControl* mesh = MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_weaponBone.Get() : nullptr;
    std::string name;
    int strong = 0;
    // Suit, fashion and item are tried in this order, and the first that exists decides. A fashion
    // without a usable name is not replaced by the item's model.
    m_sbkWeaponDef = ModelCells::Suit(m_sbkweaponId);
    if (m_sbkWeaponDef) {
        name = ModelCells::Entry(ModelCells::SuitCell(*m_sbkWeaponDef, m_career), m_sex);
    } else if ((m_weaponF = GetFashionInfoByPart(1))) {
        name = FashionName(*m_weaponF, m_career);
    } else if (const ItemDef* row = ItemDefManagerInstance::instance().GetDataByID(m_weaponId)) {
        strong = m_strongLevel;
        name = ItemModel(*row, m_career);
    } else {
        return;
    }
    // A weapon of no model of its own shows none.
    if (!bone || name.empty())
        return;
    // The old weapon goes only once a replacement is certain, after the bone and the name have
    // passed their tests.
    if (PlayerWeapon* old = m_weapon.Get())
        Engine::DestroyNow(old->sceneObject());
    PlayerWeapon* weapon = OrrinCommon::GameUnitCreater::CreateGameUnit<PlayerWeapon>();
    weapon->transform()->SetParent(bone->transform(), false);
    ResetLocal(weapon->transform());
    weapon->m_resourceName = name;
    weapon->m_strongLevel = strong;
    // MeshSetOver runs this when the mesh is there. It holds a checked reference because the
    // weapon may be replaced before its model arrives.
    weapon->MeshOverAction([self = Engine::Ref<PlayerWeapon>(weapon)] {
        if (PlayerWeapon* w = self.Get())
            if (!w->sceneObject()->GetComponent<ParticleRenderQueue>())
                w->sceneObject()->AddComponent<ParticleRenderQueue>();
    });
    m_weapon = weapon;
}

bool PlayerModel::DressWing() {
    // Taken off before the rows are checked, so a false return leaves the figure without a wing.
    if (Wing* old = m_wing.Get())
        Engine::DestroyNow(old->sceneObject());
    m_wing.Reset();
    m_wingF = GetFashionInfoByPart(4);
    // The fashion replaces just the model name. The row looked up below must still exist, or no
    // wing is shown at all.
    const std::string fashion = m_wingF ? FashionName(*m_wingF, m_career) : std::string();
    std::string rowName;
    // A view id comes before the wing id: with view 5 and wing 3, only row 5 of the view table is
    // asked.
    if (m_wingViewId != 0) {
        const Wing_viewDef* row = Wing_viewDefManagerInstance::instance().GetDataByID(m_wingViewId);
        if (!row)
            return false;
        rowName = row->m_meshName;
    } else {
        const WingDef* row = WingDefManagerInstance::instance().GetDataByID(m_wingId);
        if (!row)
            return false;
        rowName = row->m_meshName;
    }
    Wing* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
    wing->m_resourceName = fashion.empty() ? rowName : fashion;
    m_wing = wing;
    // The model arrives later, when the figure or this wing may be gone; either case ends the
    // callback. A figure without a mesh controller passes a null bone to HangOn.
    wing->Loaded = [self = Engine::Ref<PlayerModel>(this), w = Engine::Ref<Wing>(wing)] {
        PlayerModel* model = self.Get();
        Wing* loaded = w.Get();
        if (!model || !loaded)
            return;
        PlayerMeshControl* mesh = model->MeshController();
        loaded->HangOn(mesh ? mesh->m_wingBone.Get() : nullptr, model->transform());
        // The layer comes from SetEquipment, not from the one worked out in SetClothesOver.
        SetLayer(loaded->sceneObject(), model->m_layer, true);
        // While no settings object exists, the wing is shown.
        loaded->sceneObject()->set_active(!LocallySaveFile::HasInstance() ||
                                          LocallySaveFile::instance().ShowWing());
    };
    return true;
}

void PlayerModel::DressHelmet() {
    m_hetmetF = GetFashionInfoByPart(3);
    std::string name;
    // The bare suit id is enough, which is why OnStart can come here with a suit that has no row.
    // With neither suit nor fashion, a helmet already held stays.
    if (m_sbkclothesId != 0)
        name = "Helmet_Fasion_TY_ChengZhu";
    else if (m_hetmetF)
        name = FashionName(*m_hetmetF, m_career);
    else
        return;
    if (Heltmet* old = m_heltmet.Get())
        old->Destroy();
    Heltmet* helmet = OrrinCommon::GameUnitCreater::CreateGameUnit<Heltmet>();
    helmet->m_resourceName = name;
    m_heltmet = helmet;
    helmet->Loaded = [self = Engine::Ref<PlayerModel>(this), h = Engine::Ref<Heltmet>(helmet)] {
        PlayerModel* model = self.Get();
        Heltmet* loaded = h.Get();
        if (!model || !loaded)
            return;
        PlayerMeshControl* mesh = model->MeshController();
        Engine::SceneObject* bone = mesh ? mesh->m_heltmetBone.Get() : nullptr;
        // Without a helmet bone the helmet hangs on the figure's root instead of being dropped.
        loaded->transform()->SetParent(bone ? bone->transform() : model->transform(), false);
        SetLayer(loaded->sceneObject(), model->m_layer, true);
        // Comes after the parenting, because the local pose is measured from the new parent.
        ResetLocal(loaded->transform());
    };
}
