#pragma once

#include <string>

#include "platform/UnitMarker.h"

namespace Engine {
class SceneObject;
}

// How a drawn view shows a model that stands in a window (a player's figure, a hero, a weapon, a
// flag): a figure of its kind's colour from its feet up, named by what it is.
namespace WindowFigure {

// A window model's box is two of its anchor's units tall: the anchor's scale sizes the figure.
constexpr float kHeight = 2.0f;

// Marks `model` so; a marker it has already (a unit's) is taken over.
void Show(Engine::SceneObject* model, Engine::UnitMarker::Kind kind, std::string name);
// What a player's figure is named by: its career and sex.
std::string CareerAndSex(int career, int sex);

}  // namespace WindowFigure
