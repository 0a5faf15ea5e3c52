/*
 * Dresses a display figure from the career and sex in m_info, then leaves it inactive until
 * something shows it. Set has to fill m_info before OnStart, which picks the models from it;
 * SetClothesOver finishes the job once the models are there. The marker callback reads the same
 * m_info, so the shown name follows later changes too.
 */
#include "login/BestPlayer.h"

#include "core/PoolManager.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/UnitMarker.h"

ORRIN_CLASS(BestPlayer, "BestPlayer");

namespace {

// The models stay top-level beside the pool root, so that they survive scene loads with it.
Engine::Transform* PoolRootParent() {
    Engine::Transform* root = Common::Pool::Orrin::PoolManager::instance().root();
    return root ? root->parent() : nullptr;
}

// A player's height in world units: the figure the role screens frame at the origin.
constexpr float kFigureHeight = 1.8f;
constexpr int kFemaleWord = 1091027, kMaleWord = 1091028;

}  // namespace

void BestPlayer::Set(int career, int sex) {
    m_info->m_career = career;
    m_info->m_sex = sex;
    transform()->SetParent(PoolRootParent());
    sceneObject()->set_persistent(true);
    transform()->set_localRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void BestPlayer::OnCreate() {
    PlayerBase::OnCreate();
    if (auto* marker = sceneObject()->GetComponent<Engine::UnitMarker>())
        marker->set_refresh([this](Engine::UnitMarker& shown) {
            shown.kind = Engine::UnitMarker::Kind::Player;
            shown.height = kFigureHeight;
            const int career = m_info->m_career, sex = m_info->m_sex;
            // Kind and height are written on each refresh, the name only on a change. The first
            // refresh for career 1, sex 0 differs from -1, -1 and builds the name; the next one
            // returns here.
            if (career == m_shownCareer && sex == m_shownSex)
                return;
            m_shownCareer = career;
            m_shownSex = sex;
            shown.name = GameHelpers::GetCareer(career) + " " +
                         GameHelpers::Language(sex == 0 ? kFemaleWord : kMaleWord);
        });
}

void BestPlayer::OnStart() {
    SetClothes(GameHelpers::SelectModels(m_info->m_career, m_info->m_sex, "Max"));
}

void BestPlayer::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    // A failed load leaves the unit as it was: not renamed, not hidden and with no listener added.
    if (!complete || !obj)
        return;
    sceneObject()->set_name(GameHelpers::DeleteClone(obj->name()));
    transform()->SetParent(PoolRootParent());
    // The listener may outlive the unit, so it holds a Ref and drops events once that gives null.
    if (PlayerMeshControl* mesh = MeshController())
        mesh->AddEventListener([self = Engine::Ref<BestPlayer>(this)](const std::string& text) {
            if (BestPlayer* unit = self.Get())
                unit->OnEvent(text);
        });
    sceneObject()->set_active(false);
}
