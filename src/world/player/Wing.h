#pragma once

#include <functional>
#include <string_view>

#include "core/resources/GameUnitBase.h"
#include "world/player/WingMeshControll.h"

// A wing model unit: its creator names the model (m_resourceName) before its first frame, then
// it loads that model by itself and mirrors the body's animation parameters.
class Wing : public GameUnitBase<WingMeshControll> {
public:
    void SetAnimator(std::string_view name, bool b);
    void SetAnimator(std::string_view name, int i);
    void SetSpeed(float f);
    // The wing object's render layer, and with `isIncludeChild` that of everything below it.
    void SetLayer(int layer, bool isIncludeChild);
    void Destroy() override;
    // Hangs the wing upright on the body's wing bone, or under `fallback` when the body has none.
    void HangOn(Engine::SceneObject* bone, Engine::Transform* fallback);
    // Whether the wing's model has an animation parameter of that name.
    bool HasParameter(std::string_view name) const;

    // Run when the model is ready.
    std::function<void()> Loaded;
    bool IsMainPlayer = false;

protected:
    void OnStart() override;
    void MeshSetOver() override;

private:
    static const Engine::ClassInfo<Wing> s_class;
};
