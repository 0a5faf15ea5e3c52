/*
 * Turns a model into a named window figure through its marker, and builds the name used for a
 * player.
 */
#include "helpers/WindowFigure.h"

#include "helpers/GameHelpers.h"
#include "platform/SceneObject.h"

namespace WindowFigure {

namespace {
constexpr int kFemaleWord = 1091027, kMaleWord = 1091028;
}

void Show(Engine::SceneObject* model, Engine::UnitMarker::Kind kind, std::string name) {
    if (!model)
        return;
    // An existing marker is reused, so repeated calls don't stack up markers on one model.
    auto* marker = model->GetComponent<Engine::UnitMarker>();
    if (!marker)
        marker = model->AddComponent<Engine::UnitMarker>();
    // Nothing of a unit in play (hit points, state, route) belongs to a window's model.
    marker->set_refresh({});
    marker->kind = kind;
    marker->name = std::move(name);
    marker->height = kHeight;
    marker->hp = marker->maxHp = 0;
    marker->state.clear();
    marker->route = nullptr;
}

std::string CareerAndSex(int career, int sex) {
    const std::string careerName = GameHelpers::GetCareer(career);
    // Sex 0 picks the female word; any other value picks the male one.
    const std::string sexName = GameHelpers::Language(sex == 0 ? kFemaleWord : kMaleWord);
    // Without a career name the sex stands alone, which avoids a leading space.
    return careerName.empty() ? sexName : careerName + " " + sexName;
}

}  // namespace WindowFigure
