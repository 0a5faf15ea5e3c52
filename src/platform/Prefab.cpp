/*
 * Turns a parsed XML layout into live scene objects, by two routes. Copying a prefab goes through
 * a plan: PlanReader flattens the document into a list of nodes with their classes and fields
 * already found, Prefab keeps that plan, and PlanBuilder makes each copy from it. Loading a scene
 * goes through Builder, which walks the XML directly. Both routes keep the same order: create
 * objects and attach components, then set the component fields, then hand the objects to
 * World::FinishBuild. Fields wait for the second step because a reference may name an object that
 * comes later in the tree. Problems are reported and skipped, so the rest still gets built.
 */
#include "platform/Prefab.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace Engine {
namespace detail {

// A layout read once: what each object of a copy is made of, in the order of creation.
struct PrefabPlan {
    // One value to set on a component, from an attribute or a child element. Text uses only
    // `text`, Items uses only `items`, and ItemsOnScalar uses neither: it marks <Item> children
    // given to a field that is not a list, so that each copy can report it.
    struct Field {
        const FieldBinding* binding = nullptr;  // null: the class has no field of that name
        std::string name;
        enum class Kind { Text, Items, ItemsOnScalar } kind = Kind::Text;
        std::string text;
        std::vector<std::string> items;
    };
    struct Component {
        const ClassDef* def = nullptr;
        // Three flags, because whether the component is a Behaviour is known only once an instance
        // exists: the attribute was present, its text could be read, and the value it gave.
        bool hasEnabled = false;
        bool enabledRead = false;  // "enabled" given as true or false
        bool enabled = true;
        std::vector<Field> fields;
    };
    // Found while reading the plan but reported at each copy, at the same point between components
    // where the faulty element stood.
    struct Problem {
        std::size_t beforeComponent;  // noted when that many components were attached
        std::string what;
    };
    struct Node {
        std::string name;
        std::string path;
        // Index into `nodes`, or -1 for the root. A parent is added before its children, so this
        // index is smaller than the node's own and a single forward pass can link the tree.
        int parent = -1;
        // The optional values stay empty when the layout does not give them or they do not parse;
        // a copy then leaves the new object's own value alone.
        std::optional<bool> active;
        // Kept as text: the name or number is resolved at each copy, and a bad one is reported
        // there.
        std::optional<std::string> layer;
        std::optional<Vector3> position, scale;
        std::optional<Quaternion> rotation;
        std::vector<Problem> problems;
        std::vector<Component> components;
    };
    std::vector<Node> nodes;  // the root first, then depth first
    // The class registry's generation when the plan was read. The ClassDef and FieldBinding
    // pointers above are used only while it still matches.
    std::uint64_t generation = 0;
};

}  // namespace detail

namespace {

// Read by the layout checks only: objects meant to lie over each other, to say the same or to lie
// past the screen's edge, layouts whose texts float over the game with no background, those of the
// login scene, areas that draw only under a finger, and where the client moves an object on a wide
// screen.
bool CheckOnly(std::string_view attr) {
    // These attributes are skipped silently; without this list an object carrying one would be
    // reported as having an unknown value.
    return attr == "overlapMeant" || attr == "sameCaptionMeant" || attr == "offScreenMeant" ||
           attr == "floatingMeant" || attr == "loginSceneMeant" || attr == "touchAreaMeant" ||
           attr == "wideScreenMeant";
}

// Some of these names are passed to pugixml through data(), which expects zero-terminated text, so
// they have to remain views of whole literals.
constexpr std::string_view kObject = "Object";
constexpr std::string_view kScene = "Scene";
constexpr std::string_view kTransform = "Transform";
constexpr std::string_view kItem = "Item";
constexpr std::string_view kEnabled = "enabled";
// Deeper trees are cut there (logged): a broken file must not exhaust the stack.
constexpr int kMaxDepth = 128;

// Builds straight from the XML. Build runs once for each top-level object, then Bind once, then
// Finish once; Bind works through what the Build calls collected, so references can reach objects
// created after the component that holds them.
struct Builder {
    Builder(const Prefab& p, std::vector<std::string>* found) : prefab(p), problems(found) {}

    const Prefab& prefab;
    std::vector<std::string>* problems;
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> tops;  // each holds the asset
    // A component whose fields are still to be set. `node` is a handle into the prefab's document,
    // so the prefab must outlive the builder, and `root` is the top-level object its reference
    // paths start from.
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

    // Each value is parsed into a local first, so one that does not read leaves the transform as
    // it was. "rotation" and "euler" set the same thing through the same codec; if both are given,
    // the later attribute wins.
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
        // Worked out before the name is moved into CreateObject. A top-level object's path is its
        // bare name, so a child "Day" of "UIMall" reports as "UIMall/Day".
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto& world = detail::World::Get();
        SceneObject* object = world.CreateObject(std::move(name), true);
        objects.push_back(object);
        // A null root marks a top-level object: it becomes the root for its whole subtree, so the
        // objects of a scene file each resolve references within their own tree.
        if (!root) {
            root = object;
            tops.push_back(object);
        }
        if (parent)
            object->transform()->SetParent(parent, false);
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view attr = a.name();
            std::string error;
            if (attr == "name" || CheckOnly(attr))
                continue;
            if (attr == "active") {
                bool active = true;
                if (FieldCodec<bool>::Parse(a.value(), active, BindContext{}, error))
                    object->set_active(active);
                else
                    Problem(path, "active: " + error);
            } else if (attr == "layer") {
                int layer = Layers::FromName(a.value());
                // A name is tried first, a number only when no layer has that name. The reset to
                // -1 matters because a failed parse may have left something else in `layer`. A
                // number such as 40 parses but fails the range check below, and gets the same
                // message.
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
            // Checked before Create is called below; a registered class may still be one that
            // cannot be made from a layout.
            if (!def->creatable()) {
                Problem(path, "component \"" + std::string(element) + "\" cannot be created");
                continue;
            }
            Component* c = world.Attach(object, def->Create(), def->typeId(), def->frameCallbacks());
            if (pugi::xml_attribute enabled = child.attribute(kEnabled.data())) {
                bool on = true;
                std::string error;
                // The cast comes first, so on a component that is not a Behaviour the text is not
                // even parsed, and "enabled" is reported whatever its value.
                if (dynamic_cast<Behaviour*>(c) &&
                    FieldCodec<bool>::Parse(enabled.value(), on, BindContext{}, error))
                    world.SetInitialEnabled(c, on);
                else
                    Problem(path, def->name() + ".enabled: only a behaviour with true or false has one");
            }
            bindings.push_back({c, def, child, path, root});
        }
        for (pugi::xml_node child : node.children(kObject.data())) {
            // The root is at depth 0, so 128 levels of children fit below it. At the 129th the
            // loop stops, which leaves out the remaining siblings too and gives one report per
            // parent instead of one per child. The counter is restored before leaving, so that
            // objects elsewhere in the tree are measured correctly.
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

    // Only a missing attribute gives the default "Object"; name="" is kept as an empty name.
    static std::string ChildName(pugi::xml_node node) {
        pugi::xml_attribute name = node.attribute("name");
        return name ? name.value() : std::string(kObject);
    }

    void Bind() {
        for (const Binding& b : bindings) {
            // A component that has died since it was attached is passed over without a report.
            if (!b.component->alive())
                continue;
            BindContext ctx{b.root};
            // Shared by attributes and child elements: it finds the field, reports an unknown one,
            // and otherwise runs `apply` and reports its error. Only the way the value is read
            // differs between the two callers.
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
            // Child elements come after the attributes, so a field given both ways is set twice,
            // with the element's value last.
            for (pugi::xml_node fieldNode : b.node.children()) {
                if (fieldNode.type() != pugi::node_element)
                    continue;
                set(fieldNode.name(), [&](const FieldBinding& f, const BindContext& c, std::string& error) {
                    // An element without <Item> children is read as text even when the field is a
                    // list, so an empty element reaches `parse` with empty text and not
                    // `parseItems` with no items.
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

    // Has to follow Bind, because components get their OnCreate once the copy is bound.
    // shared_from_this needs the prefab to be owned by a shared_ptr, which FromDocument sees to.
    void Finish() {
        auto self = std::static_pointer_cast<const Asset>(prefab.shared_from_this());
        for (SceneObject* o : tops)
            o->HoldAsset(self);
        detail::World::Get().FinishBuild(objects);
    }
};

using Plan = detail::PrefabPlan;

// Reads with the same rules as Builder but creates nothing: what Builder would apply to an object
// is stored in a node, and most problems are stored beside it.
struct PlanReader {
    Plan& plan;
    int depth = 0;

    // Stamps the problem with the number of components read so far. An unknown element between the
    // first and second component gets 1, so a copy reports it after attaching the first and before
    // attaching the second.
    void Note(Plan::Node& n, std::string what) {
        n.problems.push_back({n.components.size(), std::move(what)});
    }

    void ReadTransform(pugi::xml_node node, Plan::Node& n) {
        BindContext none;
        for (pugi::xml_attribute a : node.attributes()) {
            std::string_view name = a.name();
            std::string error;
            bool ok = true;
            if (name == "position") {
                Vector3 v;
                if ((ok = FieldCodec<Vector3>::Parse(a.value(), v, none, error)))
                    n.position = v;
            } else if (name == "rotation" || name == "euler") {
                Quaternion q;
                if ((ok = FieldCodec<Quaternion>::Parse(a.value(), q, none, error)))
                    n.rotation = q;
            } else if (name == "scale") {
                Vector3 v;
                if ((ok = FieldCodec<Vector3>::Parse(a.value(), v, none, error)))
                    n.scale = v;
            } else {
                Note(n, "Transform has no value \"" + std::string(name) + "\"");
                continue;
            }
            if (!ok)
                Note(n, "Transform." + std::string(name) + ": " + error);
        }
    }

    // Reports nothing itself. A field the class lacks is kept with a null binding, and an
    // unreadable "enabled" only leaves enabledRead false; PlanBuilder reports both for each copy.
    static Plan::Component ReadComponent(pugi::xml_node element, const ClassDef* def) {
        Plan::Component c;
        c.def = def;
        if (pugi::xml_attribute enabled = element.attribute(kEnabled.data())) {
            std::string error;
            c.hasEnabled = true;
            c.enabledRead = FieldCodec<bool>::Parse(enabled.value(), c.enabled, BindContext{}, error);
        }
        for (pugi::xml_attribute a : element.attributes()) {
            if (std::string_view(a.name()) == kEnabled)
                continue;
            Plan::Field f;
            f.name = a.name();
            f.binding = def->FindField(f.name);
            f.text = a.value();
            c.fields.push_back(std::move(f));
        }
        for (pugi::xml_node fieldNode : element.children()) {
            if (fieldNode.type() != pugi::node_element)
                continue;
            Plan::Field f;
            f.name = fieldNode.name();
            f.binding = def->FindField(f.name);
            if (!fieldNode.child(kItem.data())) {
                f.text = fieldNode.text().get();
            } else if (f.binding && !f.binding->isList) {
                f.kind = Plan::Field::Kind::ItemsOnScalar;
            } else {
                f.kind = Plan::Field::Kind::Items;
                for (pugi::xml_node item : fieldNode.children(kItem.data()))
                    f.items.emplace_back(item.text().get());
            }
            c.fields.push_back(std::move(f));
        }
        return c;
    }

    // Appends the node and then its subtree, depth first. For A holding B and D, with C inside B,
    // the nodes are A 0, B 1, C 2, D 3, and their parents -1, 0, 1, 0.
    void Read(pugi::xml_node node, int parent, std::string name) {
        const int self = static_cast<int>(plan.nodes.size());
        plan.nodes.emplace_back();
        {
            // This reference is good only until the next emplace_back, which may move the whole
            // vector. The enclosing block ends before the recursion so that it cannot be used
            // afterwards.
            Plan::Node& n = plan.nodes.back();
            // The path has to be formed before `name` is moved away on the next line.
            n.path = parent < 0 ? name : plan.nodes[static_cast<std::size_t>(parent)].path + "/" + name;
            n.name = std::move(name);
            n.parent = parent;
            for (pugi::xml_attribute a : node.attributes()) {
                std::string_view attr = a.name();
                std::string error;
                if (attr == "name" || CheckOnly(attr))
                    continue;
                if (attr == "active") {
                    bool active = true;
                    if (FieldCodec<bool>::Parse(a.value(), active, BindContext{}, error))
                        n.active = active;
                    else
                        Note(n, "active: " + error);
                } else if (attr == "layer") {
                    n.layer = a.value();
                } else {
                    Note(n, "an object has no value " + text::Quoted(attr));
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
                        Note(n, "a second Transform is ignored");
                    else
                        ReadTransform(child, n);
                    sawTransform = true;
                    continue;
                }
                const ClassDef* def = ClassRegistry::Find(element);
                if (!def) {
                    Note(n, "unknown component \"" + std::string(element) + "\"");
                    continue;
                }
                if (!def->creatable()) {
                    Note(n, "component \"" + std::string(element) + "\" cannot be created");
                    continue;
                }
                n.components.push_back(ReadComponent(child, def));
            }
        }
        for (pugi::xml_node child : node.children(kObject.data())) {
            if (++depth > kMaxDepth) {
                // Looked up again by index, since reading earlier children may have moved the
                // nodes. The note comes after all components were read, so a copy reports it last
                // for this object.
                Plan::Node& n = plan.nodes[static_cast<std::size_t>(self)];
                Note(n, "objects nested deeper than " + std::to_string(kMaxDepth) + " are left out");
                --depth;
                break;
            }
            Read(child, self, Builder::ChildName(child));
            --depth;
        }
    }
};

// A copy built from the plan: no text walked, no class or field looked up by name.
struct PlanBuilder {
    const Prefab& prefab;
    const Plan& plan;
    std::vector<std::string>* problems;

    void Problem(const std::string& objectPath, const std::string& what) {
        std::string line = prefab.file() + ": " + objectPath + ": " + what;
        Log::Error(line);
        if (problems)
            problems->push_back(std::move(line));
    }

    // One pass over the nodes replaces Builder's recursion. The bindings point into the plan, so
    // the caller must hold the plan until this returns, even if Prefab swaps its cached one
    // meanwhile.
    SceneObject* Build(Transform* parent, const std::string& copyName) {
        auto& world = detail::World::Get();
        std::vector<SceneObject*> objects;
        objects.reserve(plan.nodes.size());
        struct Binding {
            Component* component;
            const Plan::Component* plan;
            const std::string* path;
        };
        std::vector<Binding> bindings;
        for (const Plan::Node& n : plan.nodes) {
            SceneObject* object = world.CreateObject(n.name, true);
            objects.push_back(object);
            // The root goes under the caller's parent, which may be null; other nodes find their
            // parent among the objects already made in this pass.
            Transform* above =
                n.parent < 0 ? parent : objects[static_cast<std::size_t>(n.parent)]->transform();
            if (above)
                object->transform()->SetParent(above, false);
            if (n.active)
                object->set_active(*n.active);
            if (n.layer) {
                std::string error;
                int layer = Layers::FromName(*n.layer);
                if (layer < 0 && !FieldCodec<int>::Parse(*n.layer, layer, BindContext{}, error))
                    layer = -1;
                if (layer >= 0 && layer < Layers::kCount)
                    object->set_layer(layer);
                else
                    Problem(n.path,
                            "layer: " + text::Quoted(*n.layer) + " is neither a layer name nor 0 to 31");
            }
            Transform* t = object->transform();
            if (n.position)
                t->set_localPosition(*n.position);
            if (n.rotation)
                t->set_localRotation(*n.rotation);
            if (n.scale)
                t->set_localScale(*n.scale);
            std::size_t noted = 0;
            // Reports the stored problems whose turn has come. `noted` only moves forward, which
            // works because beforeComponent never decreases within a node.
            const auto noteUpTo = [&](std::size_t attached) {
                for (; noted < n.problems.size() && n.problems[noted].beforeComponent <= attached; ++noted)
                    Problem(n.path, n.problems[noted].what);
            };
            for (std::size_t k = 0; k < n.components.size(); ++k) {
                noteUpTo(k);
                const Plan::Component& pc = n.components[k];
                Component* c =
                    world.Attach(object, pc.def->Create(), pc.def->typeId(), pc.def->frameCallbacks());
                if (pc.hasEnabled) {
                    if (pc.enabledRead && dynamic_cast<Behaviour*>(c))
                        world.SetInitialEnabled(c, pc.enabled);
                    else
                        Problem(n.path,
                                pc.def->name() + ".enabled: only a behaviour with true or false has one");
                }
                bindings.push_back({c, &pc, &n.path});
            }
            // Flushes the problems noted after the last component, and all remaining ones for a
            // node with no components.
            noteUpTo(n.components.size());
        }
        // There is at least one object, since Read adds the root node before anything else.
        SceneObject* root = objects.front();
        // Only the live object takes the copy's name, for example "UIMall(Clone)"; reported paths
        // come from the plan and still begin with "UIMall".
        root->set_name(copyName);
        BindContext ctx{root};
        for (const Binding& b : bindings) {
            if (!b.component->alive())
                continue;
            const ClassDef& def = *b.plan->def;
            for (const Plan::Field& f : b.plan->fields) {
                // Must come before the switch, whose first two cases call through the binding.
                if (!f.binding) {
                    Problem(*b.path, def.name() + " has no field \"" + f.name + "\"");
                    continue;
                }
                std::string error;
                bool ok = true;
                switch (f.kind) {
                    case Plan::Field::Kind::Text:
                        ok = f.binding->parse(*b.component, f.text, ctx, error);
                        break;
                    case Plan::Field::Kind::Items:
                        ok = f.binding->parseItems(*b.component, f.items, ctx, error);
                        break;
                    case Plan::Field::Kind::ItemsOnScalar:
                        error = "only a list takes <Item> elements";
                        ok = false;
                        break;
                }
                if (!ok)
                    Problem(*b.path, def.name() + "." + f.binding->name + ": " + error);
            }
        }
        // The root takes a shared reference to the prefab before FinishBuild, which comes last so
        // that components start only when every field has been set.
        root->HoldAsset(std::static_pointer_cast<const Asset>(prefab.shared_from_this()));
        world.FinishBuild(objects);
        return root;
    }
};

}  // namespace

Prefab::Prefab(std::string path, std::string file, std::unique_ptr<pugi::xml_document> document)
    : Asset(std::move(path), std::move(file)), m_document(std::move(document)) {
    // Reads through m_document, as the parameter was emptied by the move above.
    pugi::xml_node root = m_document->document_element();
    m_isScene = std::string_view(root.name()) == kScene;
    pugi::xml_attribute name = root.attribute("name");
    // Calls this->path() because the parameter of that name has been moved into Asset. For a path
    // "UI/UIMall" with no name attribute, the root is called "UIMall".
    m_rootName = name ? name.value() : std::filesystem::path(this->path()).filename().string();
}

// Defined here, where xml_document is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Prefab::~Prefab() = default;

std::shared_ptr<Prefab> Prefab::Parse(std::string path, std::string file, std::string_view xml,
                                      std::string& error) {
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on its own copy of the bytes, so `xml` need not outlive this call.
    pugi::xml_parse_result result = document->load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not valid XML (") + result.description() + " at byte " +
                std::to_string(result.offset) + ")";
        return nullptr;
    }
    return FromDocument(std::move(path), std::move(file), std::move(document), error);
}

std::shared_ptr<Prefab> Prefab::FromDocument(std::string path, std::string file,
                                             std::unique_ptr<pugi::xml_document> document,
                                             std::string& error) {
    if (!document) {
        error = "no document";
        return nullptr;
    }
    // A view into the document's own memory, so it is used only before the document is moved. A
    // document with no root element gives an empty name and is refused below.
    std::string_view root = document->document_element().name();
    if (root != kObject && root != kScene) {
        error = "the root element is <" + std::string(root) + ">, not <Object> or <Scene>";
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<Prefab>(new Prefab(std::move(path), std::move(file), std::move(document)));
}

// Returns the cached plan while the registry's generation is unchanged, and otherwise reads a new
// one. A stale plan is replaced, never altered, so a copy still being built from it can finish.
std::shared_ptr<const detail::PrefabPlan> Prefab::Plan() const {
    const std::uint64_t generation = detail::ClassRegistryGeneration();
    if (!m_plan || m_plan->generation != generation) {
        auto plan = std::make_shared<detail::PrefabPlan>();
        plan->generation = generation;
        PlanReader reader{*plan};
        reader.Read(m_document->document_element(), -1, m_rootName);
        m_plan = std::move(plan);
    }
    return m_plan;
}

SceneObject* Prefab::Instantiate(Transform* parent, std::vector<std::string>* problems) const {
    if (m_isScene) {
        // Used here only for its Problem method; nothing is built.
        Builder builder(*this, problems);
        builder.Problem(m_rootName, "a scene file is loaded as a scene, not copied as a prefab");
        return nullptr;
    }
    // Held here: a component made below may copy this prefab again.
    const std::shared_ptr<const detail::PrefabPlan> plan = Plan();
    PlanBuilder builder{*this, *plan, problems};
    return builder.Build(parent, m_rootName + "(Clone)");
}

// Walks the XML afresh at each call and does not use the plan. Objects keep their own names
// without "(Clone)", and elements of a scene other than <Object> are reported and skipped.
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
    // Runs once all top-level objects exist, and before Finish lets the components start.
    builder.Bind();
    builder.Finish();
    return tops;
}

}  // namespace Engine
