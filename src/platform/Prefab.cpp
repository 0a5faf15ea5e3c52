#include "platform/Prefab.h"

#include <pugixml.hpp>

#include <filesystem>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace Engine {
namespace {

constexpr std::string_view kObject = "Object";
constexpr std::string_view kScene = "Scene";
constexpr std::string_view kTransform = "Transform";
constexpr std::string_view kItem = "Item";
constexpr std::string_view kEnabled = "enabled";
// Deeper trees are cut there (logged): a broken file must not exhaust the stack.
constexpr int kMaxDepth = 128;

struct Builder {
    Builder(const Prefab& p, std::vector<std::string>* found) : prefab(p), problems(found) {}

    const Prefab& prefab;
    std::vector<std::string>* problems;
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> tops;  // each holds the asset
    struct Binding {
        Component* component;
        const ClassDef* def;
        pugi::xml_node node;
        std::string objectPath;
        SceneObject* root;
    };
    std::vector<Binding> bindings;
    int depth = 0;

    void Problem(const std::string& objectPath, const std::string& what) {
        std::string line = prefab.file() + ": " + objectPath + ": " + what;
        Log::Error(line);
        if (problems)
            problems->push_back(std::move(line));
    }

    void ApplyTransform(pugi::xml_node node, Transform* t, const std::string& path) {
        BindContext none;
        std::string error;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            bool ok = true;
            if (name == "position") {
                Vector3 v;
                ok = FieldCodec<Vector3>::Parse(a.value(), v, none, error);
                if (ok)
                    t->set_localPosition(v);
            } else if (name == "rotation" || name == "euler") {
                Quaternion q;
                ok = FieldCodec<Quaternion>::Parse(a.value(), q, none, error);
                if (ok)
                    t->set_localRotation(q);
            } else if (name == "scale") {
                Vector3 v;
                ok = FieldCodec<Vector3>::Parse(a.value(), v, none, error);
                if (ok)
                    t->set_localScale(v);
            } else {
                Problem(path, "Transform has no value \"" + std::string(name) + "\"");
                continue;
            }
            if (!ok)
                Problem(path, "Transform." + std::string(name) + ": " + error);
        }
    }

    SceneObject* Build(pugi::xml_node node, Transform* parent, const std::string& parentPath,
                       std::string name, SceneObject* root) {
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto& world = detail::World::Get();
        SceneObject* object = world.CreateObject(std::move(name), true);
        objects.push_back(object);
        if (!root) {
            root = object;
            tops.push_back(object);
        }
        if (parent)
            object->transform()->SetParent(parent, false);
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view attr = a.name();
            std::string error;
            if (attr == "name")
                continue;
            if (attr == "active") {
                bool active = true;
                if (FieldCodec<bool>::Parse(a.value(), active, BindContext{}, error))
                    object->set_active(active);
                else
                    Problem(path, "active: " + error);
            } else if (attr == "layer") {
                int layer = Layers::FromName(a.value());
                if (layer < 0 && !FieldCodec<int>::Parse(a.value(), layer, BindContext{}, error))
                    layer = -1;
                if (layer >= 0 && layer < Layers::kCount)
                    object->set_layer(layer);
                else
                    Problem(path,
                            "layer: " + text::Quoted(a.value()) + " is neither a layer name nor 0 to 31");
            } else {
                Problem(path, "an object has no value " + text::Quoted(attr));
            }
        }
        // Components first, then children, so creation order follows the tree.
        bool sawTransform = false;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            std::string_view element = child.name();
            if (element == kObject)
                continue;
            if (element == kTransform) {
                if (sawTransform)
                    Problem(path, "a second Transform is ignored");
                if (!sawTransform)
                    ApplyTransform(child, object->transform(), path);
                sawTransform = true;
                continue;
            }
            const ClassDef* def = ClassRegistry::Find(element);
            if (!def) {
                Problem(path, "unknown component \"" + std::string(element) + "\"");
                continue;
            }
            if (!def->creatable()) {
                Problem(path, "component \"" + std::string(element) + "\" cannot be created");
                continue;
            }
            Component* c = world.Attach(object, def->Create(), def->typeId(), def->frameCallbacks());
            if (pugi::xml_attribute enabled = child.attribute(kEnabled.data())) {
                bool on = true;
                std::string error;
                if (dynamic_cast<Behaviour*>(c) &&
                    FieldCodec<bool>::Parse(enabled.value(), on, BindContext{}, error))
                    world.SetInitialEnabled(c, on);
                else
                    Problem(path, def->name() + ".enabled: only a behaviour with true or false has one");
            }
            bindings.push_back({c, def, child, path, root});
        }
        for (pugi::xml_node child : node.children(kObject.data())) {
            if (++depth > kMaxDepth) {
                Problem(path, "objects nested deeper than " + std::to_string(kMaxDepth) + " are left out");
                --depth;
                break;
            }
            Build(child, object->transform(), path, ChildName(child), root);
            --depth;
        }
        return object;
    }

    static std::string ChildName(pugi::xml_node node) {
        pugi::xml_attribute name = node.attribute("name");
        return name ? name.value() : std::string(kObject);
    }

    void Bind() {
        for (const Binding& b : bindings) {
            if (!b.component->alive())
                continue;
            BindContext ctx{b.root};
            auto set = [&](std::string_view field, auto&& apply) {
                const FieldBinding* f = b.def->FindField(field);
                if (!f) {
                    Problem(b.objectPath, b.def->name() + " has no field \"" + std::string(field) + "\"");
                    return;
                }
                std::string error;
                if (!apply(*f, ctx, error))
                    Problem(b.objectPath, b.def->name() + "." + f->name + ": " + error);
            };
            for (pugi::xml_attribute a : b.node.attributes()) {
                if (std::string_view(a.name()) == kEnabled)
                    continue;
                std::string_view value = a.value();
                set(a.name(), [&](const FieldBinding& f, const BindContext& c, std::string& error) {
                    return f.parse(*b.component, value, c, error);
                });
            }
            for (pugi::xml_node fieldNode : b.node.children()) {
                if (fieldNode.type() != pugi::node_element)
                    continue;
                set(fieldNode.name(), [&](const FieldBinding& f, const BindContext& c, std::string& error) {
                    if (!fieldNode.child(kItem.data()))
                        return f.parse(*b.component, fieldNode.text().get(), c, error);
                    if (!f.isList) {
                        error = "only a list takes <Item> elements";
                        return false;
                    }
                    std::vector<std::string> items;
                    for (pugi::xml_node item : fieldNode.children(kItem.data()))
                        items.emplace_back(item.text().get());
                    return f.parseItems(*b.component, items, c, error);
                });
            }
        }
    }

    void Finish() {
        auto self = std::static_pointer_cast<const Asset>(prefab.shared_from_this());
        for (SceneObject* o : tops)
            o->HoldAsset(self);
        detail::World::Get().FinishBuild(objects);
    }
};

}  // namespace

Prefab::Prefab(std::string path, std::string file, std::unique_ptr<pugi::xml_document> document)
    : Asset(std::move(path), std::move(file)), m_document(std::move(document)) {
    pugi::xml_node root = m_document->document_element();
    m_isScene = std::string_view(root.name()) == kScene;
    pugi::xml_attribute name = root.attribute("name");
    m_rootName = name ? name.value() : std::filesystem::path(this->path()).filename().string();
}

Prefab::~Prefab() = default;

std::shared_ptr<Prefab> Prefab::Parse(std::string path, std::string file, std::string_view xml,
                                      std::string& error) {
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not valid XML (") + result.description() + " at byte " +
                std::to_string(result.offset) + ")";
        return nullptr;
    }
    std::string_view root = document->document_element().name();
    if (root != kObject && root != kScene) {
        error = "the root element is <" + std::string(root) + ">, not <Object> or <Scene>";
        return nullptr;
    }
    return std::shared_ptr<Prefab>(new Prefab(std::move(path), std::move(file), std::move(document)));
}

SceneObject* Prefab::Instantiate(Transform* parent, std::vector<std::string>* problems) const {
    Builder builder(*this, problems);
    pugi::xml_node root = m_document->document_element();
    if (m_isScene) {
        builder.Problem(m_rootName, "a scene file is loaded as a scene, not copied as a prefab");
        return nullptr;
    }
    SceneObject* object = builder.Build(root, parent, {}, m_rootName, nullptr);
    object->set_name(m_rootName + "(Clone)");
    builder.Bind();
    builder.Finish();
    return object;
}

std::vector<SceneObject*> Prefab::InstantiateScene(std::vector<std::string>* problems) const {
    Builder builder(*this, problems);
    pugi::xml_node root = m_document->document_element();
    std::vector<SceneObject*> tops;
    if (!m_isScene) {
        tops.push_back(builder.Build(root, nullptr, {}, m_rootName, nullptr));
    } else {
        for (pugi::xml_node child : root.children()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) != kObject) {
                builder.Problem(m_rootName,
                                "a scene holds only <Object>s, not <" + std::string(child.name()) + ">");
                continue;
            }
            tops.push_back(builder.Build(child, nullptr, {}, Builder::ChildName(child), nullptr));
        }
    }
    builder.Bind();
    builder.Finish();
    return tops;
}

}  // namespace Engine
