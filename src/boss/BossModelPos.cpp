/*
 * Readies a loaded boss model for display on a UI page: scale, layer and material are set first,
 * then WindowFigure shows it as a monster.
 */
#include "boss/BossModelPos.h"

#include "helpers/UICommonMethod.h"
#include "helpers/WindowFigure.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Transform.h"

const Engine::ClassInfo<BossModelPos> BossModelPos::s_class = Engine::ClassInfo<BossModelPos>("BossModelPos");

namespace {

constexpr int kUiLayer = 5;

}  // namespace

void BossModelPos::PrepareModel(Engine::SceneObject* anchor, Engine::SceneObject* model,
                                const std::string& figure) {
    // Without a model the anchor's layer is left alone too.
    if (!model)
        return;
    model->transform()->set_localScale({1, 1, 1});
    if (anchor)
        UICommon::UICommonMethod::SetLayer(anchor, kUiLayer);
    // Only the one renderer returned is adjusted; a model with several skinned meshes keeps its
    // other materials unchanged.
    if (Engine::SkinnedMeshRenderer* skin =
            model->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) {
        skin->material().SetFloat("_RimPower", 0);
        skin->material().SetFloat("_RimIntensity", 0);
        skin->material().set_renderQueue(3000);
    }
    WindowFigure::Show(model, Engine::UnitMarker::Kind::Monster, figure);
}
