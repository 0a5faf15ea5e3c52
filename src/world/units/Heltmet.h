#pragma once

#include <functional>
#include <string_view>

#include "core/resources/GameUnitBase.h"
#include "platform/ClassRegistry.h"
#include "world/units/CharacterMeshController.h"

// The controller of a helmet model.
class HeltmetMeshControll : public CharacterMeshController {
protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<HeltmetMeshControll> s_class;
};

// A helmet sub-model hung on a body's helmet bone; its model name is m_resourceName.
class Heltmet : public GameUnitBase<HeltmetMeshControll> {
public:
    void SetLayer(int layer, bool isIncludeChild);
    void SetAnimator(std::string_view name, bool b);
    void SetAnimator(std::string_view name, int i);
    void SetSpeed(float f);
    void Destroy() override;

    // Run when the model is ready.
    std::function<void()> Loaded;
    bool IsMainPlayer = false;

protected:
    void OnStart() override;
    void MeshSetOver() override;

private:
    static const Engine::ClassInfo<Heltmet> s_class;
};
