#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/GameUnitBase.h"
#include "core/resources/MeshControllerBase.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

class WingDef;
namespace Engine {
class SceneObject;
}  // namespace Engine

// A wing model shown in a window.
class UIWingMesh : public GameUnitBase<MeshControllerBase> {
public:
    void MeshSetOver() override;
    // Hangs a model of `wanted` under `pos` in place of `mesh` unless `name` says it is that model
    // already; `name` and `mesh` then name the new one. Either way the model is drawn named
    // `figure` (the wing's own name: rows of one model differ by it).
    static void Replace(Engine::Ref<UIWingMesh>& mesh, std::string& name, const std::string& wanted,
                        Engine::SceneObject* pos, const std::string& figure);
    void SetFigureName(std::string figure);

protected:
    void OnStart() override;

private:
    std::string m_figureName;
};

// A wing row shown as its model and up to seven attribute rows; the base of the wing pages.
class UIWingInfo : public Engine::Behaviour {
public:
    static constexpr int kRows = 7;

    // Rebuilds the model only when the row names another one.
    void SetWing(const WingDef* def);
    void SetState(const WingDef& def);
    void GetState(const WingDef& def, int index, int kind, int flag);
    static void SetLevel(Engine::UI::Sprite* sp, int level);

    Engine::Ref<Engine::SceneObject> m_pos;
    std::vector<Engine::Ref<Engine::UI::Label>> m_states;
    std::vector<Engine::Ref<Engine::UI::Label>> m_statesValue;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<UIWingMesh> m_mesh;
    std::string m_wingMeshName;
    // Mark-up put before every value.
    std::string m_color;
};

// The next wing row, values in green.
class UIWingRight : public UIWingInfo {
public:
    void Ref(std::int32_t wingId);

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_nameBack;
    Engine::Ref<Engine::UI::Sprite> m_level;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<UIWingRight> s_class;
};

// The character window's wing entry: the worn wing, and the way into the wing window.
class characterWingPanel : public UIWingInfo {
public:
    void Open();

    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Sprite> m_level;

protected:
    void OnEnable() override;

private:
    static const Engine::ClassInfo<characterWingPanel> s_class;
};

// A marker component of the wing layouts.
class UIWingPanel : public Engine::Behaviour {
private:
    static const Engine::ClassInfo<UIWingPanel> s_class;
};
