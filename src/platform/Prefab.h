#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"

namespace pugi {
class xml_document;
}

namespace Engine {

class SceneObject;
class Transform;
namespace detail {
struct PrefabPlan;
// Counts class registrations and added fields: a plan read before may name stale fields.
std::uint64_t ClassRegistryGeneration();
}  // namespace detail

// A tree of scene objects declared in XML: a prefab, a window layout, or (with a <Scene> root
// holding several <Object>s) a scene file.
//
//   <Object name="UIMall" active="true" layer="5">
//     <Transform position="0,0,0" rotation="0,0,0" scale="1,1,1"/>
//     <UIMallControl m_day="Day" m_gold="Gold/List" m_onBuy="Buy:OnClickBuy"/>
//     <Object name="Day"> <UILabel m_text="..."/> </Object>
//   </Object>
//
// An <Object> has a name, an active flag and a layer (a number or a layer name, Layers.h), and
// holds at most one <Transform> (local position, rotation as x,y,z,w or Euler angles,
// scale), one element per component named by its registered class, and child <Object>s. A
// component's attributes are its registered fields (ClassRegistry), plus "enabled" for
// behaviours; a field may also be a child element, whose text is its value or whose <Item>
// children are a list's items. References are paths relative to the root object.
//
// A problem (an unknown component or field, a value that does not read, a reference to nothing)
// is logged as "<file>: <object path>: <what>" and the rest is built.
class Prefab final : public Asset {
public:
    ~Prefab() override;

    // Null, with the reason in `error`, when the text is not XML with an <Object> or <Scene> root.
    static std::shared_ptr<Prefab> Parse(std::string path, std::string file, std::string_view xml,
                                         std::string& error);
    // The same from a document already parsed (null when its root is neither).
    static std::shared_ptr<Prefab> FromDocument(std::string path, std::string file,
                                                std::unique_ptr<pugi::xml_document> document,
                                                std::string& error);

    bool isScene() const noexcept { return m_isScene; }
    // The root object's name (the file's name when the root has none).
    const std::string& rootName() const noexcept { return m_rootName; }

    // A live copy named "<root name>(Clone)", placed under `parent` with its own local values.
    // Every component gets OnCreate (and OnEnable) once the whole copy is built and bound.
    // Problems are logged and, if asked, collected.
    SceneObject* Instantiate(Transform* parent = nullptr, std::vector<std::string>* problems = nullptr) const;
    // Every top-level object of a scene file under its own name (a prefab file: its one root).
    std::vector<SceneObject*> InstantiateScene(std::vector<std::string>* problems = nullptr) const;

private:
    Prefab(std::string path, std::string file, std::unique_ptr<pugi::xml_document> document);
    // The layout read once into what a copy is built from: objects in order with their values,
    // classes and fields found, problems noted. Read again when classes were registered since.
    std::shared_ptr<const detail::PrefabPlan> Plan() const;

    std::unique_ptr<pugi::xml_document> m_document;
    mutable std::shared_ptr<const detail::PrefabPlan> m_plan;
    std::string m_rootName;
    bool m_isScene = false;
};

}  // namespace Engine
