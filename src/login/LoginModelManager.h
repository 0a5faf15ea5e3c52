#pragma once

#include <map>

#include "core/SingleInstance.h"
#include "login/BestPlayer.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

// The six display models of the login screens, one per career and sex.
class LoginModelManager : public SingleInstance::SingleInstance<LoginModelManager> {
public:
    // Career + sex x 10: careers 1 to 3, sex 0 (female) or 1 (male).
    enum Career_Sex : int {
        Warroir_F = 1,
        Master_F = 2,
        Taoist_F = 3,
        Worrior_M = 11,
        Master_M = 12,
        Taoist_M_ = 13,
    };

    const std::map<int, Engine::Ref<BestPlayer>>& Models() const { return m_models; }

    // Makes the model of every key that has none yet.
    void PreLoadBeforeEnter();
    // Moves every model far out of sight.
    void HideAll();
    void SetAllInactive();
    void SetHide(int key);
    // To the origin, facing the screen.
    void SetShow(int key);
    void SetActive(int key);
    void SetInactive(int key);
    // The model's transform, none for a key without a model.
    Engine::Transform* GetCurrentDragCareer(int key) const;
    // Half a turn about the vertical axis.
    static Engine::Quaternion _qua() { return Engine::Quaternion{0, 1, 0, 0}; }

private:
    BestPlayer* Model(int key) const;

    std::map<int, Engine::Ref<BestPlayer>> m_models;
};
