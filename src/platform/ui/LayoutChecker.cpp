/*
 * Checks layout XML against the class registry and against its own object tree, and returns what
 * does not fit. CheckLayouts collects the files of a folder and passes those accepted by IsLayout
 * to CheckLayout, which runs one Checker per text. For each root object, Run first builds the
 * whole Node tree with Collect and then walks it with CheckObject, so a reference may name an
 * object that comes later in the file. Problems gather in the Checker's list, and the walk goes on
 * after them.
 */
#include "platform/ui/LayoutChecker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"

namespace Engine::UI {
namespace {

namespace fs = std::filesystem;

// The object tree of a layout, as its reference paths see it.
struct Node {
    std::string name;
    std::string path;
    // A handle into the pugixml document, not a copy, so the tree must not outlive the document
    // that Run holds.
    pugi::xml_node xml;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<const ClassDef*> classes;  // its components that are known
};

// Holds the state of one layout's check. `file` must be set before Run, since Report copies it
// into each problem.
struct Checker {
    std::string file;
    std::vector<LayoutProblem> problems;

    void Report(const std::string& path, std::string what) {
        problems.push_back({file, path, std::move(what)});
    }

    // An object without a name attribute can be reached in a path as "Object". An attribute that
    // is there but empty gives an empty name, which Resolve cannot reach because it skips empty
    // segments.
    static std::string NameOf(pugi::xml_node n) {
        pugi::xml_attribute a = n.attribute("name");
        return a ? a.value() : std::string("Object");
    }

    // Builds the node of one object and, by recursion, those of the objects below it. A Label in a
    // Box in Root gets the path "Root/Box/Label", which serves the messages. References start
    // below the root, so one to the same object reads "Box/Label".
    std::unique_ptr<Node> Collect(pugi::xml_node xml, const std::string& parentPath, bool isRoot) {
        auto node = std::make_unique<Node>();
        node->name = NameOf(xml);
        node->path = isRoot ? node->name : parentPath + "/" + node->name;
        node->xml = xml;
        for (pugi::xml_node c : xml.children()) {
            if (c.type() != pugi::node_element)
                continue;
            std::string_view element = c.name();
            if (element == "Object")
                node->children.push_back(Collect(c, node->path, false));
            else if (element != "Transform")
                if (const ClassDef* def = ClassRegistry::Find(element))
                    node->classes.push_back(def);
        }
        return node;
    }

    // A path below the root, as the engine resolves it: names separated by '/', "" or "." the root.
    static const Node* Resolve(const Node* root, std::string_view path) {
        if (path.empty() || path == ".")
            return root;
        // Each turn takes one name off the front of `path` and steps down to the child so named:
        // "Box/Label" looks for Box under the root, then for Label under Box. A name without a
        // match makes `current` null, which ends the loop and is the result.
        const Node* current = root;
        while (current && !path.empty()) {
            auto slash = path.find('/');
            std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            // Leading and doubled slashes count for nothing, so "/Box//Label" finds the same
            // object as "Box/Label".
            if (name.empty())
                continue;
            const Node* next = nullptr;
            for (const auto& child : current->children)
                if (child->name == name) {
                    // Among siblings of one name the first in file order wins, and the search does
                    // not come back to try the others.
                    next = child.get();
                    break;
                }
            current = next;
        }
        return current;
    }

    // A blank value passes as an unset reference. The path starts from `root`; `at` just says
    // which object the problem is reported on.
    void CheckReference(const Node* root, const Node& at, const std::string& where, std::string_view value) {
        std::string_view path = text::Trim(value);
        if (path.empty())
            return;
        if (!Resolve(root, path))
            Report(at.path, where + ": no object at path \"" + std::string(path) + "\"");
    }

    // The partners of a pair meant to lie over each other: objects of the layout, ";" between them.
    void CheckMeant(const Node* root, const Node& at, const std::string& where, std::string_view value) {
        // "A/B;C" gives the references "A/B" and "C". Blank parts pass in CheckReference.
        while (!value.empty()) {
            const auto semi = value.find(';');
            CheckReference(root, at, where, value.substr(0, semi));
            value = semi == std::string_view::npos ? std::string_view{} : value.substr(semi + 1);
        }
    }

    // Splits "Path:Class.Method", where path and class may be left out, and looks for the method
    // among the known components of that object. "Box/Ok:Button.Press" gives path "Box/Ok", class
    // "Button" and method "Press". "Press" alone gives an empty path, which Resolve takes as the
    // root, and no class, so any known component there may supply it.
    void CheckMethod(const Node* root, const Node& at, const std::string& where, std::string_view value) {
        std::string_view s = text::Trim(value);
        if (s.empty())
            return;
        auto colon = s.rfind(':');
        std::string_view path =
            colon == std::string_view::npos ? std::string_view{} : text::Trim(s.substr(0, colon));
        std::string_view spec = colon == std::string_view::npos ? s : text::Trim(s.substr(colon + 1));
        std::string_view className;
        if (auto dot = spec.rfind('.'); dot != std::string_view::npos) {
            className = spec.substr(0, dot);
            spec = spec.substr(dot + 1);
        }
        const Node* target = Resolve(root, path);
        if (!target) {
            Report(at.path, where + ": no object at path \"" + std::string(path) + "\"");
            return;
        }
        // Class and method must fit on the same component; one that has the class but lacks the
        // method does not end the search.
        for (const ClassDef* def : target->classes)
            if ((className.empty() || def->IsA(className)) && def->FindMethod(spec))
                return;
        Report(at.path, where + ": object \"" + std::string(path) + "\" has no component with a method \"" +
                            (className.empty() ? "" : std::string(className) + ".") + std::string(spec) +
                            "\"");
    }

    void CheckValue(const Node* root, const Node& at, Component* sample, const ClassDef& def,
                    const FieldBinding& f, const std::vector<std::string>& items) {
        std::string where = def.name() + "." + f.name;
        bool reference = f.typeName == "reference" || f.typeName == "list of reference";
        bool method = f.typeName == "method" || f.typeName == "list of method";
        if (reference || method) {
            // References and methods are looked up in the Node tree item by item and do not reach
            // the field's parser below.
            for (const std::string& item : items) {
                if (method)
                    CheckMethod(root, at, where, item);
                else
                    CheckReference(root, at, where, item);
            }
            return;
        }
        // The parser writes into an instance, so without one the value goes unread.
        if (!sample)
            return;
        std::string error;
        BindContext none;
        // A list field with an item parser gets all the items at once. Otherwise the first item is
        // parsed as a single value, with empty text standing in when there are no items.
        bool ok = f.isList && f.parseItems
                      ? f.parseItems(*sample, items, none, error)
                      : f.parse(*sample, items.empty() ? std::string() : items.front(), none, error);
        if (!ok)
            Report(at.path, where + ": " + error);
    }

    // Text for a field that is no list stays whole, so a ";" in it does not cut it. For a list,
    // "a;b" gives two items.
    static std::vector<std::string> Items(const FieldBinding& f, std::string_view text) {
        std::vector<std::string> items;
        if (!f.isList) {
            items.emplace_back(text);
            return items;
        }
        for (auto item : text::Split(text, ';'))
            items.emplace_back(item);
        return items;
    }

    void CheckComponent(const Node* root, const Node& at, pugi::xml_node xml) {
        std::string_view element = xml.name();
        const ClassDef* def = ClassRegistry::Find(element);
        if (!def) {
            Report(at.path, "unknown component \"" + std::string(element) + "\"");
            return;
        }
        if (!def->creatable()) {
            Report(at.path, "component \"" + std::string(element) + "\" cannot be created");
            return;
        }
        // A loose instance reads the values; it never joins the scene.
        std::unique_ptr<Component> sample = def->Create();
        // `enabled` is handled apart from the registered fields and is accepted on a Behaviour
        // alone, which the cast of the instance tells.
        bool behaviour = dynamic_cast<Behaviour*>(sample.get()) != nullptr;
        for (pugi::xml_attribute a : xml.attributes()) {
            std::string_view name = a.name();
            if (name == "enabled") {
                bool v = false;
                if (!behaviour || !text::ParseBool(a.value(), v))
                    Report(at.path, def->name() + ".enabled: only a behaviour with true or false has one");
                continue;
            }
            const FieldBinding* f = def->FindField(name);
            if (!f) {
                Report(at.path, def->name() + " has no field \"" + std::string(name) + "\"");
                continue;
            }
            CheckValue(root, at, sample.get(), *def, *f, Items(*f, a.value()));
        }
        for (pugi::xml_node c : xml.children()) {
            if (c.type() != pugi::node_element)
                continue;
            const FieldBinding* f = def->FindField(c.name());
            if (!f) {
                Report(at.path, def->name() + " has no field \"" + std::string(c.name()) + "\"");
                continue;
            }
            std::vector<std::string> items;
            // <Item> children give the items as they stand, so an item may hold a ";" on which the
            // short form, the element's own text, would be split.
            if (c.child("Item")) {
                if (!f->isList) {
                    Report(at.path, def->name() + "." + f->name + ": only a list takes <Item> elements");
                    continue;
                }
                for (pugi::xml_node item : c.children("Item"))
                    items.emplace_back(item.text().get());
            } else {
                items = Items(*f, c.text().get());
            }
            CheckValue(root, at, sample.get(), *def, *f, items);
        }
    }

    // Goes through the object's attributes, then its components, then its child objects by
    // recursion. For name, active and layer the value is not looked at here.
    void CheckObject(const Node* root, const Node& node) {
        for (pugi::xml_attribute a : node.xml.attributes()) {
            std::string_view name = a.name();
            if (name == "overlapMeant" || name == "sameCaptionMeant") {
                CheckMeant(root, node, std::string(name), a.value());
                continue;
            }
            if (name == "wideScreenMeant") {
                float x = 0, y = 0;
                char rest = 0;
                // The closing %c catches anything after the second number: "3,4" converts two
                // values and passes, while "3,4x" converts three and "3" one, and both are
                // reported.
                if (std::sscanf(a.value(), "%f,%f%c", &x, &y, &rest) != 2)
                    Report(node.path, "wideScreenMeant is a local position \"x,y\"");
                continue;
            }
            if (name == "offScreenMeant" || name == "floatingMeant" || name == "loginSceneMeant" ||
                name == "touchAreaMeant") {
                if (std::string_view(a.value()) != "true")
                    Report(node.path, std::string(name) + " is \"true\" or absent");
                continue;
            }
            if (name != "name" && name != "active" && name != "layer")
                Report(node.path, "an object has no value \"" + std::string(name) + "\"");
        }
        int transforms = 0;
        for (pugi::xml_node c : node.xml.children()) {
            if (c.type() != pugi::node_element)
                continue;
            std::string_view element = c.name();
            if (element == "Object")
                continue;
            if (element == "Transform") {
                if (++transforms > 1)
                    Report(node.path, "a second Transform is ignored");
                for (pugi::xml_attribute a : c.attributes()) {
                    std::string_view name = a.name();
                    if (name != "position" && name != "rotation" && name != "euler" && name != "scale")
                        Report(node.path, "Transform has no value \"" + std::string(name) + "\"");
                }
                continue;
            }
            CheckComponent(root, node, c);
        }
        for (const auto& child : node.children)
            CheckObject(root, *child);
    }

    // Text that does not parse gives one problem with an empty object path. `doc` owns what the
    // Node trees point into, so it has to stay alive until the checks are over. A root element of
    // another kind adds no problem.
    void Run(std::string_view xml) {
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
        if (!result) {
            Report("", std::string("not valid XML (") + result.description() + ")");
            return;
        }
        pugi::xml_node top = doc.document_element();
        std::string_view kind = top.name();
        if (kind == "Object") {
            auto root = Collect(top, "", true);
            CheckObject(root.get(), *root);
        } else if (kind == "Scene") {
            // Each top-level object of a scene is the root its references start from.
            for (pugi::xml_node c : top.children("Object")) {
                // A separate tree for each one means that a path cannot reach from one top-level
                // object into another.
                auto root = Collect(c, "", true);
                CheckObject(root.get(), *root);
            }
        }
    }
};

bool IsLayout(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size()))
        return false;
    std::string_view kind = doc.document_element().name();
    return kind == "Object" || kind == "Scene";
}

}  // namespace

std::vector<LayoutProblem> CheckLayout(std::string_view file, std::string_view xml) {
    Checker checker;
    checker.file = std::string(file);
    checker.Run(xml);
    // A member is not moved implicitly on return; without the move the list would be copied.
    return std::move(checker.problems);
}

std::vector<LayoutProblem> CheckLayouts(const std::filesystem::path& folder) {
    std::vector<LayoutProblem> all;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return all;
    std::vector<fs::path> files;
    // Filesystem errors come back in `ec` instead of being thrown. An error ends the scan, and the
    // files found until then are still checked. The extension is compared with its case, so ".XML"
    // is passed over.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".xml")
            files.push_back(it->path());
    // Directory iteration has no set order; sorting keeps the reports in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string xml = std::move(text).str();
        if (!IsLayout(xml))
            continue;
        // In folder "ui", the file "ui/menu/Main.xml" is reported as "menu/Main.xml", with forward
        // slashes on any platform.
        auto problems = CheckLayout(fs::relative(path, folder, ec).generic_string(), xml);
        all.insert(all.end(), std::make_move_iterator(problems.begin()),
                   std::make_move_iterator(problems.end()));
    }
    return all;
}

}  // namespace Engine::UI
