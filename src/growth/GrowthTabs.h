#pragma once

#include <cstddef>
#include <vector>

#include "helpers/UICommonMethod.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace Growth {

// A window's tab strip: the toggle and the panel at `index` show, every other one hides.
inline void ShowTab(const std::vector<Engine::Ref<Engine::SceneObject>>& toggles,
                    const std::vector<Engine::Ref<Engine::SceneObject>>& panels, int index) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        UICommon::UICommonMethod::SetActive(toggles[i].Get(), static_cast<int>(i) == index);
    for (std::size_t j = 0; j < panels.size(); ++j)
        UICommon::UICommonMethod::SetActive(panels[j].Get(), static_cast<int>(j) == index);
}

// The soul windows' last tab is their compose page, which has its own show and hide: it is shown
// before its tab, and hidden after any other tab is.
template <class ComposePage>
void ShowTabWithCompose(const std::vector<Engine::Ref<Engine::SceneObject>>& toggles,
                        const std::vector<Engine::Ref<Engine::SceneObject>>& panels, int index,
                        int composeIndex, ComposePage* compose) {
    if (index == composeIndex) {
        if (compose)
            compose->Show();
        ShowTab(toggles, panels, index);
        return;
    }
    ShowTab(toggles, panels, index);
    if (compose)
        compose->Hide();
}

}  // namespace Growth
