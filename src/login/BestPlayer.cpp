#include "login/BestPlayer.h"

#include "core/PoolManager.h"
#include "helpers/GameHelpers.h"
#include "platform/ClassRegistry.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

ORRIN_CLASS(BestPlayer, "BestPlayer");

namespace {

// The models stay top-level beside the pool root, so that they survive scene loads with it.
Engine::Transform* PoolRootParent() {
    Engine::Transform* root = Common::Pool::Orrin::PoolManager::instance().root();
    return root ? root->parent() : nullptr;
}

}  // namespace

void BestPlayer::Set(int career, int sex) {
    m_info->m_career = career;
    m_info->m_sex = sex;
    transform()->SetParent(PoolRootParent());
    sceneObject()->set_persistent(true);
    transform()->set_localRotation(Engine::Quaternion::Euler(0, 180, 0));
}

void BestPlayer::OnStart() {
    SetClothes(GameHelpers::SelectModels(m_info->m_career, m_info->m_sex, "Max"));
}

void BestPlayer::SetClothesOver(bool complete, Engine::SceneObject* obj) {
    if (!complete || !obj)
        return;
    sceneObject()->set_name(GameHelpers::DeleteClone(obj->name()));
    transform()->SetParent(PoolRootParent());
    if (PlayerMeshControl* mesh = MeshController())
        mesh->AddEventListener([self = Engine::Ref<BestPlayer>(this)](const std::string& text) {
            if (BestPlayer* unit = self.Get())
                unit->OnEvent(text);
        });
    sceneObject()->set_active(false);
}
