#pragma once

#include <cstddef>
#include <vector>

#include "helpers/GameHelpers.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Engine {
class Transform;
}

// The rows of an in-map guild ranking: exactly `count` rows made from the template under
// `parent`, each shown and filled by fill(row, index).
template <class Row, class Fill>
void FillGuildRows(std::vector<Engine::Ref<Row>>& rows, std::size_t count, Row* templ,
                   Engine::Transform* parent, Fill fill) {
    GameHelpers::Constitute(rows, static_cast<int>(count), templ, parent, true);
    for (std::size_t i = 0; i < count && i < rows.size(); ++i)
        if (Row* row = rows[i].Get()) {
            row->sceneObject()->set_active(true);
            fill(*row, i);
        }
}
