/*
 * Shows a master hero's figures beside those of the hero with the next id, loads that next hero's
 * model and sends the request to activate it. DisplayHero fills the labels and the copies in
 * m_heroCurrent and m_heroNext, and ActiviteHero works from the second copy, so it does nothing
 * until DisplayHero has found a next hero. A model arrives by callback in OnModelCreate, which
 * swaps it in, places it and starts a delayed pass over its particles.
 */
#include "growth/hero/HeroDisplayWindow.h"

#include <functional>

#include "growth/hero/HeroManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/ClassRegistry.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "ui/widgets/UIModel.h"
#include "world/combat/effects/ParticleRenderQueue.h"

const Engine::ClassInfo<HeroDisplayWindow> HeroDisplayWindow::s_class =
    Engine::ClassInfo<HeroDisplayWindow>("HeroDisplayWindow")
        .Field("nameLabel", &HeroDisplayWindow::nameLabel)
        .Field("hpLab", &HeroDisplayWindow::hpLab)
        .Field("attackLab", &HeroDisplayWindow::attackLab)
        .Field("phyDefenseLab", &HeroDisplayWindow::phyDefenseLab)
        .Field("magicDefenseLab", &HeroDisplayWindow::magicDefenseLab)
        .Field("hp_nextLab", &HeroDisplayWindow::hp_nextLab)
        .Field("attack_nextLab", &HeroDisplayWindow::attack_nextLab)
        .Field("phyDefense_nextLab", &HeroDisplayWindow::phyDefense_nextLab)
        .Field("magicDefense_nextLab", &HeroDisplayWindow::magicDefense_nextLab)
        .Field("m_actLabel", &HeroDisplayWindow::m_actLabel)
        .Field("m_modelPos", &HeroDisplayWindow::m_modelPos)
        .Method("ActiviteHero", &HeroDisplayWindow::OnActivateClick)
        .Method("Close", &HeroDisplayWindow::Close);

using UICommon::UICommonMethod;

namespace {

using HintWindow::CloseHint;

}  // namespace

HeroDisplayWindow::HeroDisplayWindow() : m_uiModel(std::make_unique<UIModel>()) {}
HeroDisplayWindow::~HeroDisplayWindow() = default;

void HeroDisplayWindow::PlaceModel(Engine::SceneObject* obj) {
    Engine::Transform* t = obj->transform();
    t->set_localPosition(Engine::Vector3::Zero());
    t->set_localRotation(Engine::Quaternion::Euler(0, -180, 0));
    t->set_localScale(Engine::Vector3(180, 180, 180));
    if (Engine::SkinnedMeshRenderer* skin = obj->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
        skin->material().SetFloat("_RimIntensity", 0);
        // Below the 5000 that FixParticleQueues sets, so those particles are drawn after the
        // model.
        skin->material().set_renderQueue(2000);
    }
}

// The next hero is looked up by heroId + 1, so 206 is compared with 207 and a gap in the ids
// counts as no next hero. Both records are copied, because the manager's pointers lead into lists
// that it re-sorts and refills. A missing current hero shows as a default record with zero
// figures.
void HeroDisplayWindow::DisplayHero(std::int32_t heroId) {
    HeroManager& heroes = HeroManager::instance();
    const HeroData* current = heroes.GetHeroData(eHeroType::Master, heroId);
    m_heroCurrent = current ? *current : HeroData();
    UICommonMethod::SetLabel(hpLab.Get(), m_heroCurrent.Hp());
    UICommonMethod::SetLabel(attackLab.Get(), m_heroCurrent.Attack());
    UICommonMethod::SetLabel(phyDefenseLab.Get(), m_heroCurrent.PhyDefense());
    UICommonMethod::SetLabel(magicDefenseLab.Get(), m_heroCurrent.MagicDefense());
    const HeroData* next = heroes.GetHeroData(eHeroType::Master, heroId + 1);
    m_hasNext = next != nullptr;
    m_heroNext = next ? *next : HeroData();
    if (!next) {
        for (auto* label : {hp_nextLab.Get(), attack_nextLab.Get(), phyDefense_nextLab.Get(),
                            magicDefense_nextLab.Get(), m_actLabel.Get()})
            UICommonMethod::SetLabel(label, std::string());
        // Forgetting the body id makes a later hero with the same body load again; otherwise the
        // check below would find it unchanged and leave the window without a model.
        m_lastBodyId.clear();
        if (Engine::SceneObject* model = m_model.Get())
            Engine::DestroyNow(model);
        m_model = nullptr;
        return;
    }
    UICommonMethod::SetLabel(nameLabel.Get(), m_heroNext.Name());
    UICommonMethod::SetLabel(hp_nextLab.Get(), m_heroNext.Hp());
    UICommonMethod::SetLabel(attack_nextLab.Get(), m_heroNext.Attack());
    UICommonMethod::SetLabel(phyDefense_nextLab.Get(), m_heroNext.PhyDefense());
    UICommonMethod::SetLabel(magicDefense_nextLab.Get(), m_heroNext.MagicDefense());
    UICommonMethod::SetLabel(m_actLabel.Get(), m_heroNext.UnlockCost());
    if (m_heroNext.BodyId() != m_lastBodyId) {
        // Set before the load ends, so another DisplayHero call for the same body in the meantime
        // starts no second load.
        m_lastBodyId = m_heroNext.BodyId();
        m_uiModel->figureName = m_heroNext.Name();
        // The load can end after the window is gone, so the callback holds a Ref and does nothing
        // when it yields null.
        Engine::Ref<HeroDisplayWindow> self(this);
        m_uiModel->Create(m_lastBodyId, m_modelPos.Get(), [self](bool complete, Engine::SceneObject* obj) {
            if (HeroDisplayWindow* window = self.Get())
                window->OnModelCreate(complete, obj);
        });
    }
}

void HeroDisplayWindow::OnModelCreate(bool, Engine::SceneObject* obj) {
    if (!obj)
        return;
    // The same object may be handed back, and destroying it would lose the model about to be
    // placed.
    if (Engine::SceneObject* old = m_model.Get(); old && old != obj)
        Engine::DestroyNow(old);
    m_model = obj;
    PlaceModel(obj);
    StartRoutine(FixParticleQueues(Engine::Ref<Engine::SceneObject>(obj)));
}

// Particles that keep no queue of their own are drawn over the model.
Engine::Routine HeroDisplayWindow::FixParticleQueues(Engine::Ref<Engine::SceneObject> model) {
    co_await Engine::Seconds{0.15f};
    // The model may have been replaced during the wait, so it is fetched again through the Ref.
    Engine::SceneObject* root = model.Get();
    Engine::Transform* skel = root ? root->transform()->Find("SkelRoot") : nullptr;
    if (!skel)
        co_return;
    std::function<void(Engine::Transform*)> walk = [&walk](Engine::Transform* node) {
        const ParticleRenderQueue* queue = node->sceneObject()->GetComponent<ParticleRenderQueue>();
        if (!queue || !queue->enabled())
            if (Engine::Renderer* renderer = node->sceneObject()->GetComponent<Engine::Renderer>())
                if (renderer->sharedMaterial())
                    renderer->material()->set_renderQueue(5000);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->GetChild(i));
    };
    walk(skel);
}

void HeroDisplayWindow::ActiviteHero(Engine::SceneObject*) {
    if (!m_hasNext)
        return;
    const std::int32_t id = m_heroNext.ConfigId();
    // These two ids ask for confirmation first; any other id is sent at once with code 1,
    // activate.
    if (id != 207 && id != 208) {
        HeroManager::SendHeroActionMsg(id, 1);
        return;
    }
    UICommonHint* hint =
        UIManager::instance().OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    if (!hint)
        return;
    // The id is captured by value, so the request names the hero in the question even if
    // DisplayHero changes m_heroNext before the answer.
    hint->SetHint(
        HintType::Both | HintType::Text,
        Format(GameHelpers::Language(8808002), m_heroNext.UnlockCost(), m_heroNext.Name()),
        GameHelpers::Language(70002), [] { CloseHint(); }, GameHelpers::Language(70001),
        [id] {
            CloseHint();
            HeroManager::SendHeroActionMsg(id, 1);
        });
}

// Just hides the window: the model and m_lastBodyId stay, so showing the same next hero again
// needs no new load.
void HeroDisplayWindow::Close() {
    sceneObject()->set_active(false);
}
