/*
 * Builds a display body from a list of fashion rows and hangs the weapon, wing and helmet on it.
 * The body comes first: its load ends in SetClothesOver, which prepares the object for a window
 * and then refreshes the three pieces, because they hang on the bones of the new mesh. Later a
 * single part can be rebuilt from the same shared row list, while a change of clothes runs the
 * whole chain again. Loads may finish after their objects are gone, so the callbacks check for
 * that.
 */
#include "growth/fashion/fashionPlayerModel.h"

#include "config/TableHelper.h"
#include "config/tables/WingsTitlesFashion.h"
#include "core/resources/GameUnitCreater.h"
#include "helpers/GameHelpers.h"
#include "helpers/WindowFigure.h"
#include "platform/NavAgent.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/SpinWith3DWorld.h"
#include "world/combat/effects/ParticleRenderQueue.h"
#include "world/player/Wing.h"
#include "world/units/Heltmet.h"
#include "world/units/PlayerModel.h"

const Engine::ClassInfo<fashionPlayerModel> fashionPlayerModel::s_class =
    Engine::ClassInfo<fashionPlayerModel>("fashionPlayerModel").Base<PlayerBase>();

namespace {

constexpr int kUIModelLayer = 26;
constexpr int kRenderQueue = 3015;

void ResetLocal(Engine::Transform* t) {
    t->set_localPosition(Engine::Vector3::Zero());
    t->set_localEulerAngles({0, 0, 0});
    t->set_localScale(Engine::Vector3::One());
}

// A name without a separator serves both looks. Of "a;b", index 1 gives "b" and index 2 an empty
// name.
std::string Look(std::string_view name, int index) {
    if (name.find(';') == std::string_view::npos)
        return std::string(name);
    const std::vector<std::string> looks = TableHelper::NormalDecode(name);
    return index >= 0 && static_cast<std::size_t>(index) < looks.size()
               ? looks[static_cast<std::size_t>(index)]
               : std::string();
}

// One queue per object: SetClothesOver runs again on the same object after a change of clothes,
// and would otherwise add a second component.
void AddQueue(Engine::SceneObject* o) {
    if (!o || o->GetComponent<ParticleRenderQueue>())
        return;
    auto* queue = o->AddComponent<ParticleRenderQueue>();
    queue->isInfluenceChildren = true;
    queue->renderQueue = kRenderQueue;
}

}  // namespace

void fashionPlayerModel::SetCon(int career, int sex, int layer) {
    m_career = career;
    m_sex = sex;
    m_layer = layer;
}

// Scans the caller's shared list afresh, so a refill is seen without another SetFahionDef. The
// first row of the part wins, and null entries are passed over.
const NewFashionDef* fashionPlayerModel::GetFashionInfoByPart(int type) const {
    if (!m_fashionDefs)
        return nullptr;
    for (const NewFashionDef* row : *m_fashionDefs)
        if (row && row->m_tpye == type)
            return row;
    return nullptr;
}

// Without a clothes row the career's initial body is used. With one, the career picks the mesh
// column, and a career outside 1 to 3 gives an empty name.
std::string fashionPlayerModel::BodyName() const {
    if (!m_clothF)
        return GameHelpers::SelectModels(m_career, m_sex, "Init");
    std::string_view mesh;
    switch (m_career) {
        case 1:
            mesh = m_clothF->m_zSFashionMesh;
            break;
        case 2:
            mesh = m_clothF->m_fSFashionMesh;
            break;
        case 3:
            mesh = m_clothF->m_dSFashionMesh;
            break;
        default:
            return {};
    }
    return Look(mesh, m_sex);
}

// Pieces read one column whatever the career, unlike the body, which has a column for each of the
// three.
std::string fashionPlayerModel::PieceName(const NewFashionDef& row) const {
    return Look(row.m_zSFashionMesh, m_sex);
}

PlayerWeapon* fashionPlayerModel::weapon() const {
    return playerWeapon.Get();
}

void fashionPlayerModel::OnStart() {
    // BodyName reads m_clothF, so the row has to be found first.
    m_clothF = GetFashionInfoByPart(2);
    SetClothes(BodyName());
}

void fashionPlayerModel::SetLayer(int layer, bool includeChildren) {
    SetLayer(sceneObject(), layer, includeChildren);
}

void fashionPlayerModel::SetLayer(Engine::SceneObject* go, int layer, bool includeChildren) {
    PlayerModel::SetLayer(go, layer, includeChildren);
}

void fashionPlayerModel::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    if (!complete || !obj)
        return;
    sceneObject()->set_name(GameHelpers::DeleteClone(obj->name()));
    ResetLocal(transform());
    for (Engine::Transform* child : transform()->children())
        ResetLocal(child);
    Engine::Transform* parent = transform()->parent();
    // The layer is read from the parent at this moment, so a model meant to take its window's
    // layer must be attached before its body finishes loading.
    SetLayer(IsMoveToUIModelLayer ? kUIModelLayer : (parent ? parent->sceneObject()->layer() : 0), true);
    if (auto* agent = sceneObject()->GetComponent<Engine::NavAgent>())
        Engine::DestroyNow(agent);
    if (!sceneObject()->GetComponent<SpinWith3DWorld>())
        sceneObject()->AddComponent<SpinWith3DWorld>();
    if (!sceneObject()->GetComponent<Engine::UI::Widget>()) {
        // Kept and put back, so that setting the pivot and size of the new widget leaves the
        // figure where it stood.
        const Engine::Vector3 world = transform()->position();
        auto* widget = sceneObject()->AddComponent<Engine::UI::Widget>();
        widget->set_depth(1);
        widget->set_pivot(Engine::UI::Pivot::Bottom);
        widget->SetDimensions(2, 2);
        transform()->set_position(world);
    }
    WindowFigure::Show(sceneObject(), Engine::UnitMarker::Kind::Player,
                       WindowFigure::CareerAndSex(m_career, m_sex));
    AddQueue(sceneObject());
    // The pieces come last, when the body is in place: FreshWeapon gives up without a bone, and
    // FreshWing destroys the old wing that FreshCloth set aside.
    FreshWeapon();
    FreshWing();
    FreshHeltMet();
}

void fashionPlayerModel::FreshCloth() {
    if (Wing* wing = m_wing.Get()) {
        // Out of the body first, so that destroying the body spares it.
        wing->transform()->SetParent(nullptr, false);
        wing->sceneObject()->set_active(false);
        wing->transform()->set_position(Engine::Vector3::Zero());
    }
    // A weapon or helmet hung on the body's bones goes with it; SetClothesOver hangs new ones on
    // the next body.
    if (PlayerMeshControl* body = MeshController())
        Engine::DestroyNow(body->sceneObject());
    m_clothF = GetFashionInfoByPart(2);
    Engine::Ref<fashionPlayerModel> self(this);
    InitResource(BodyName(), [self](bool ok, Engine::SceneObject* body) {
        if (fashionPlayerModel* model = self.Get())
            model->SetClothesOver(ok, body);
    });
}

void fashionPlayerModel::FreshWeapon() {
    m_weaponF = GetFashionInfoByPart(1);
    if (!m_weaponF) {
        if (PlayerWeapon* old = playerWeapon.Get())
            Engine::DestroyNow(old->sceneObject());
        playerWeapon.Reset();
        return;
    }
    // With no body loaded yet there is nothing to hang on; SetClothesOver calls again once there
    // is.
    PlayerMeshControl* mesh = MeshController();
    Engine::SceneObject* bone = mesh ? mesh->m_weaponBone.Get() : nullptr;
    if (!bone)
        return;
    Engine::SceneObject* holder = Engine::SceneObject::Create("weapon");
    holder->transform()->SetParent(bone->transform(), false);
    ResetLocal(holder->transform());
    auto* weapon = holder->AddComponent<PlayerWeapon>();
    weapon->m_resourceName = PieceName(*m_weaponF);
    weapon->MeshOverAction([w = Engine::Ref<PlayerWeapon>(weapon)] {
        if (PlayerWeapon* loaded = w.Get())
            AddQueue(loaded->sceneObject());
    });
    playerWeapon = weapon;
}

void fashionPlayerModel::FreshWing() {
    // The old wing may stand outside the body, where FreshCloth put it, so it does not go with the
    // body and is destroyed here.
    if (Wing* old = m_wing.Get())
        Engine::DestroyNow(old->sceneObject());
    m_wing.Reset();
    m_wingF = GetFashionInfoByPart(4);
    if (!m_wingF)
        return;
    Wing* wing = OrrinCommon::GameUnitCreater::CreateGameUnit<Wing>();
    wing->m_resourceName = PieceName(*m_wingF);
    m_wing = wing;
    wing->Loaded = [self = Engine::Ref<fashionPlayerModel>(this), w = Engine::Ref<Wing>(wing)] {
        fashionPlayerModel* model = self.Get();
        Wing* loaded = w.Get();
        if (!model || !loaded)
            return;
        // The bone is looked up when the wing has loaded, not when it was asked for, because the
        // body may have been replaced in between.
        PlayerMeshControl* mesh = model->MeshController();
        loaded->HangOn(mesh ? mesh->m_wingBone.Get() : nullptr, model->transform());
        SetLayer(loaded->sceneObject(), model->m_layer, true);
    };
}

void fashionPlayerModel::FreshHeltMet() {
    m_hetmetF = GetFashionInfoByPart(3);
    if (!m_hetmetF) {
        if (Heltmet* old = m_heltmet.Get())
            Engine::DestroyNow(old->sceneObject());
        m_heltmet.Reset();
        return;
    }
    Heltmet* helmet = OrrinCommon::GameUnitCreater::CreateGameUnit<Heltmet>();
    helmet->m_resourceName = PieceName(*m_hetmetF);
    m_heltmet = helmet;
    helmet->Loaded = [self = Engine::Ref<fashionPlayerModel>(this), h = Engine::Ref<Heltmet>(helmet)] {
        fashionPlayerModel* model = self.Get();
        Heltmet* loaded = h.Get();
        if (!model || !loaded)
            return;
        PlayerMeshControl* mesh = model->MeshController();
        Engine::SceneObject* bone = mesh ? mesh->m_heltmetBone.Get() : nullptr;
        // Without a bone the helmet hangs on the model itself; the reset below seats it at its
        // parent's origin at scale 1.
        loaded->transform()->SetParent(bone ? bone->transform() : model->transform(), false);
        SetLayer(loaded->sceneObject(), model->m_layer, true);
        ResetLocal(loaded->transform());
    };
}
