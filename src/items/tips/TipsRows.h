#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {
class SceneObject;
namespace UI {
class Label;
class Panel;
class ScrollView;
class Table;
}  // namespace UI
}  // namespace Engine

// What the item tips views share: the rows of attribute lines and the scroll area's settling.
namespace TipsRows {

using TextMap = OrderedMap<std::int32_t, std::string>;

// The row's own label and its "value" child.
Engine::UI::Label* NameLabel(Engine::SceneObject* row);
Engine::UI::Label* ValueLabel(Engine::SceneObject* row);
void HideAll(const std::vector<Engine::Ref<Engine::SceneObject>>& rows);
// Row i, cloned 30 units below the last one when the list is shorter; rows are kept for good.
Engine::SceneObject* RowAt(std::vector<Engine::Ref<Engine::SceneObject>>& rows, std::size_t i);
// One row per "name:value" line; a strengthening entry of the same attribute is appended.
void FillBase(std::vector<Engine::Ref<Engine::SceneObject>>& rows, const TextMap& lines,
              const TextMap& strong);
// The scroll area is off until the frame after the fill, so the layout never shows half done.
void SwitchOff(Engine::UI::ScrollView* scroll, Engine::UI::Panel* panel);
Engine::Routine ResetPos(Engine::Ref<Engine::UI::ScrollView> scroll, Engine::Ref<Engine::UI::Panel> panel,
                         Engine::Ref<Engine::UI::Table> table);

}  // namespace TipsRows
