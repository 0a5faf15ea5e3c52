#include "app/InputScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "login/AutoLoginDriver.h"
#include "net/ServerEcho.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/ClassRegistry.h"
#include "platform/Collider.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/LoopPace.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/ui/Caption.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITreeDump.h"
#include "ui/widgets/UIMessage.h"
#include "world/auto/ClickCheck.h"
#include "world/units/MessageCharacterController.h"

const Engine::ClassInfo<InputScript> InputScript::s_class = Engine::ClassInfo<InputScript>("InputScript");

namespace {

// The field a tap selected; InputField::current() names a field only inside its own callbacks.
Engine::UI::InputField* SelectedField() {
    Engine::SceneObject* selected = Engine::UI::EventCamera::selectedObject();
    Engine::UI::InputField* field = selected ? selected->GetComponent<Engine::UI::InputField>() : nullptr;
    return field && field->isSelected() ? field : nullptr;
}

bool ReadSeconds(std::istringstream& in, float& seconds) {
    std::string word;
    if (!(in >> word))
        return true;
    try {
        std::size_t used = 0;
        seconds = std::stof(word, &used);
        return used == word.size() && seconds >= 0;
    } catch (...) {
        return false;
    }
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool HoldsShownText(Engine::SceneObject* obj, const std::string& text) {
    if (!obj->activeInHierarchy())
        return false;
    if (auto* label = obj->GetComponent<Engine::UI::Label>();
        label && label->text().find(text) != std::string::npos)
        return true;
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (HoldsShownText(t->GetChild(i)->sceneObject(), text))
            return true;
    return false;
}

// Whether a tween that runs once (a window sliding in, a page fading in) still moves the object,
// one above it or one of what it holds. Tweens that loop (a glow) never end and do not count.
bool Moving(Engine::SceneObject* obj) {
    auto once = [](Engine::SceneObject* o) {
        for (Engine::UI::Tweener* t : o->GetComponents<Engine::UI::Tweener>())
            if (t->enabled() && t->style() == Engine::UI::Tweener::Style::Once)
                return true;
        return false;
    };
    for (Engine::Transform* t = obj->transform(); t; t = t->parent())
        if (once(t->sceneObject()))
            return true;
    for (Engine::UI::Tweener* t : obj->GetComponentsInChildren<Engine::UI::Tweener>())
        if (t->enabled() && t->style() == Engine::UI::Tweener::Style::Once &&
            t->sceneObject()->activeInHierarchy())
            return true;
    return false;
}

// Shown labels only: a pooled message waiting for reuse still holds its last text.
bool ShownText(const std::string& text) {
    for (Engine::SceneObject* root : Engine::SceneObject::Roots())
        if (root && HoldsShownText(root, text))
            return true;
    return false;
}

bool Within(Engine::SceneObject* hit, Engine::SceneObject* target) {
    for (Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->sceneObject() == target)
            return true;
    return false;
}

// The screen point at an offset from a widget's centre (from its node without a widget); true when
// the touch there reaches the object, itself or through the collider of an object above it.
bool PointInside(Engine::SceneObject* obj, float dx, float dy, Engine::Vector2& point) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(obj->layer());
    if (!camera)
        return false;
    Engine::Vector3 local{dx, dy, 0};
    if (auto* widget = obj->GetComponent<Engine::UI::Widget>()) {
        const auto corners = widget->localCorners();
        local = local + (corners[0] + corners[2]) * 0.5f;
    }
    const Engine::Vector3 p = camera->WorldToScreenPoint(obj->transform()->TransformPoint(local));
    point = {p.x, p.y};
    Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(point);
    return hit && (Within(hit, obj) || Within(obj, hit));
}

// What a player reads of the UI at one moment, for tapeach: each shown object (its path and its
// place among namesakes) with its text, sprite, caption, toggle, whether it takes taps and
// whether it is seen at all; and the windows shown, by their class.
struct UiReading {
    std::map<std::string, std::string> parts;
    std::map<std::string, std::string> windows;  // class, path
};

UiReading ReadUi() {
    UiReading out;
    std::map<std::string, int> seen;
    const nlohmann::json dump = UITreeDump::Build();
    for (const auto& o : dump.at("objects")) {
        const std::string path = o.value("path", "");
        const int nth = seen[path]++;
        if (!o.value("activeInHierarchy", false))
            continue;
        std::string v = o.value("label", std::string()) + "|" + o.value("sprite", std::string()) + "|" +
                        o.value("caption", std::string()) + "|" + (o.value("hears", false) ? "h" : "");
        if (o.contains("toggle"))
            v += "|" + o.at("toggle").dump();
        if (o.value("alpha", 1.0) < 0.05)
            v += "|clear";
        out.parts[path + "#" + std::to_string(nth)] = v;
        if (o.contains("window"))
            out.windows.emplace(o.value("window", std::string()), path);
    }
    return out;
}

std::vector<std::string> Changed(const UiReading& a, const UiReading& b,
                                 const std::set<std::string>& restless) {
    std::vector<std::string> out;
    for (const auto& [k, v] : a.parts)
        if (!restless.count(k))
            if (const auto it = b.parts.find(k); it == b.parts.end() || it->second != v)
                out.push_back(k);
    for (const auto& [k, v] : b.parts)
        if (!restless.count(k) && !a.parts.count(k))
            out.push_back(k);
    return out;
}

// What a control says: its own text, else the first shown text below it, else a sprite's caption.
std::string CaptionOf(Engine::SceneObject* obj) {
    if (!obj->activeInHierarchy())
        return {};
    if (auto* label = obj->GetComponent<Engine::UI::Label>(); label && !Trim(label->text()).empty())
        return label->text();
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* label = t->GetChild(i)->sceneObject()->GetComponent<Engine::UI::Label>();
            label && t->GetChild(i)->sceneObject()->activeInHierarchy() && !Trim(label->text()).empty())
            return label->text();
    for (int i = 0; i < t->childCount(); ++i)
        if (std::string c = CaptionOf(t->GetChild(i)->sceneObject()); !c.empty())
            return c;
    if (auto* sprite = obj->GetComponent<Engine::UI::Sprite>())
        return Engine::UI::SpriteCaption(*sprite);
    return {};
}

bool TakesTaps(Engine::SceneObject* obj) {
    auto* box = obj->GetComponent<Engine::BoxCollider>();
    if (!box || !box->enabled())
        return false;
    for (std::size_t i = 0; i < obj->componentCount(); ++i)
        if (Engine::Component* c = obj->GetComponentAt(i);
            c && c->isActiveAndEnabled() && dynamic_cast<Engine::UI::PointerHandler*>(c))
            return true;
    return false;
}

// The sprite a control is drawn in: its own, else its first shown child's.
std::string LookOf(Engine::SceneObject* obj) {
    if (auto* sprite = obj->GetComponent<Engine::UI::Sprite>())
        return sprite->spriteName();
    Engine::Transform* t = obj->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (Engine::SceneObject* c = t->GetChild(i)->sceneObject(); c->activeInHierarchy())
            if (auto* sprite = c->GetComponent<Engine::UI::Sprite>())
                return sprite->spriteName();
    return {};
}

// Whether the mark takes the place of a plain face of the control (a chosen one's caption shown
// over or instead of the plain one): a caption of the control's own, or of a hidden face of it, of
// the same name as one the mark holds. So a list of one row still tells its chosen row.
bool Swapped(Engine::SceneObject* control, Engine::SceneObject* mark) {
    std::set<std::string> texts;
    Engine::Transform* m = mark->transform();
    for (int i = 0; i < m->childCount(); ++i)
        if (m->GetChild(i)->sceneObject()->GetComponent<Engine::UI::Label>())
            texts.insert(m->GetChild(i)->sceneObject()->name());
    Engine::Transform* t = control->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::SceneObject* face = t->GetChild(i)->sceneObject();
        if (face == mark)
            continue;
        // The plain caption itself, which the mark's own covers.
        if (texts.count(face->name()) && face->GetComponent<Engine::UI::Label>())
            return true;
        if (face->active())
            continue;
        for (int k = 0; k < face->transform()->childCount(); ++k)
            if (Engine::SceneObject* c = face->transform()->GetChild(k)->sceneObject();
                texts.count(c->name()) && c->GetComponent<Engine::UI::Label>())
                return true;
    }
    return false;
}

// Whether the control alone of its row wears its mark: a child of its own that draws a sprite over
// most of it (a frame around a chosen tab, not a red dot), which no sibling that takes taps shows
// (or, a mark of the others, which every sibling shows but it).
bool MarkedAmong(Engine::SceneObject* obj) {
    auto* own = obj->GetComponent<Engine::UI::Widget>();
    if (!own)
        return false;
    const auto markOf = [](Engine::SceneObject* control, const std::string& name) -> Engine::SceneObject* {
        Engine::Transform* t = control->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (Engine::SceneObject* c = t->GetChild(i)->sceneObject(); c->name() == name)
                return c;
        return nullptr;
    };
    Engine::Transform* up = obj->transform()->parent();
    Engine::Transform* t = obj->transform();
    if (!up)
        return false;
    for (int i = 0; i < t->childCount(); ++i) {
        Engine::SceneObject* mark = t->GetChild(i)->sceneObject();
        auto* sprite = mark->GetComponent<Engine::UI::Sprite>();
        if (!sprite || sprite->spriteName().empty() || 2 * sprite->width() < own->width() ||
            2 * sprite->height() < own->height())
            continue;
        // Shown here and on no other; or, dimming every other (a grey face over each tab but the
        // chosen one), hidden here alone.
        const bool shown = mark->activeInHierarchy();
        int others = 0, alike = 0;
        for (int k = 0; k < up->childCount(); ++k) {
            Engine::SceneObject* c = up->GetChild(k)->sceneObject();
            if (c == obj || !c->activeInHierarchy() || !TakesTaps(c))
                continue;
            Engine::SceneObject* theirs = markOf(c, mark->name());
            ++others;
            // A mark moved to the chosen one (one frame for the whole list) is held by no other.
            if (shown ? theirs && theirs->active() : !theirs || !theirs->active())
                ++alike;
        }
        if (alike == 0 && (shown ? others >= 1 || Swapped(obj, mark) : others >= 2))
            return true;
    }
    return false;
}

// Whether the control is the chosen one of its row (a tab on its own page): a toggle that is on,
// or the one control of its siblings that take taps drawn in another sprite than the rest, which
// share one. A tap on it again has nothing left to do.
bool Chosen(Engine::SceneObject* obj) {
    if (auto* toggle = obj->GetComponent<Engine::UI::Toggle>(); toggle && toggle->value())
        return true;
    Engine::Transform* up = obj->transform()->parent();
    if (!up)
        return false;
    const std::string own = LookOf(obj);
    std::string others;
    int count = 0;
    for (int i = 0; i < up->childCount(); ++i) {
        Engine::SceneObject* c = up->GetChild(i)->sceneObject();
        if (c == obj || !c->activeInHierarchy() || !TakesTaps(c))
            continue;
        const std::string look = LookOf(c);
        if (count++ == 0)
            others = look;
        else if (look != others)
            return false;
    }
    if (count >= 2 && !own.empty() && own != others)
        return true;
    // The only entry of its list still tells its choice by the caption its mark swaps in.
    return MarkedAmong(obj);
}

// The path the script's commands take: a name that has namesakes among its siblings with its place
// ([N], from 1).
std::string ScriptPath(Engine::SceneObject* obj) {
    std::string path;
    for (Engine::Transform* t = obj->transform(); t; t = t->parent()) {
        std::string name = t->sceneObject()->name();
        if (Engine::Transform* up = t->parent()) {
            int nth = 0, count = 0;
            for (int i = 0; i < up->childCount(); ++i)
                if (up->GetChild(i)->sceneObject()->name() == name) {
                    ++count;
                    if (up->GetChild(i) == t)
                        nth = count;
                }
            if (count > 1)
                name += "[" + std::to_string(nth) + "]";
        }
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

}  // namespace

namespace {

std::function<bool(const std::string&)>& PictureTaker() {
    static std::function<bool(const std::string&)> take;
    return take;
}

}  // namespace

void InputScript::SetPictureTaker(std::function<bool(const std::string&)> take) {
    PictureTaker() = std::move(take);
}

bool InputScript::Parse(const std::string& text, std::vector<Command>& out, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word))
            continue;
        Command c;
        c.line = number;
        bool ok = true;
        if (word == "frames") {
            c.kind = Command::Kind::Frames;
            ok = static_cast<bool>(in >> c.frames) && c.frames > 0;
        } else if (word == "wait" || word == "settle" || word == "answered") {
            c.kind = word == "wait"     ? Command::Kind::Wait
                     : word == "settle" ? Command::Kind::Settle
                                        : Command::Kind::Answered;
            c.seconds = -1;
            ok = ReadSeconds(in, c.seconds) && c.seconds >= 0;
        } else if (word == "waitfor" || word == "waitgone" || word == "waittext" || word == "waittextgone" ||
                   word == "waitstill" || word == "tap" || word == "tapunit" || word == "tapif" ||
                   word == "hold" || word == "tapeach") {
            c.kind = word == "tap"            ? Command::Kind::Tap
                     : word == "tapeach"      ? Command::Kind::TapEach
                     : word == "hold"         ? Command::Kind::Hold
                     : word == "tapif"        ? Command::Kind::TapIf
                     : word == "tapunit"      ? Command::Kind::TapUnit
                     : word == "waitgone"     ? Command::Kind::WaitGone
                     : word == "waittext"     ? Command::Kind::WaitText
                     : word == "waittextgone" ? Command::Kind::WaitTextGone
                     : word == "waitstill"    ? Command::Kind::WaitStill
                                              : Command::Kind::WaitFor;
            c.seconds = c.kind == Command::Kind::TapIf     ? 1
                        : c.kind == Command::Kind::TapEach ? 0.6f
                                                           : kDefaultTimeout;
            // Names may hold blanks ("UI Root"): the path is the rest of the line, less a last
            // word that reads as the time limit.
            std::string rest;
            std::getline(in, rest);
            rest = Trim(rest);
            if (const auto blank = rest.find_last_of(" \t"); blank != std::string::npos) {
                std::istringstream last(rest.substr(blank + 1));
                float seconds = 0;
                if (ReadSeconds(last, seconds) && !rest.substr(blank + 1).empty()) {
                    c.seconds = seconds;
                    rest = Trim(rest.substr(0, blank));
                }
            }
            c.path = rest;
            ok = !c.path.empty();
            // A hold's last word is how long the finger stays down; it waits for its widget as a tap does.
            if (c.kind == Command::Kind::Hold) {
                ok = ok && c.seconds != kDefaultTimeout && c.seconds > 0;
                c.hold = c.seconds;
                c.seconds = kDefaultTimeout;
            }
        } else if (word == "tapat" || word == "drag") {
            // The path may hold blanks: the last two words are the offset.
            c.kind = word == "drag" ? Command::Kind::Drag : Command::Kind::TapAt;
            c.seconds = kDefaultTimeout;
            std::string rest;
            std::getline(in, rest);
            rest = Trim(rest);
            const auto b2 = rest.find_last_of(" \t");
            const auto b1 =
                b2 == std::string::npos ? b2 : rest.find_last_of(" \t", rest.find_last_not_of(" \t", b2));
            ok = b1 != std::string::npos;
            if (ok) {
                std::istringstream offset(rest.substr(b1 + 1));
                ok = static_cast<bool>(offset >> c.x >> c.y);
                std::string more;
                ok = ok && !(offset >> more);
                c.path = Trim(rest.substr(0, b1));
                ok = ok && !c.path.empty();
            }
        } else if (word == "move") {
            c.kind = Command::Kind::Move;
            ok = static_cast<bool>(in >> c.x >> c.y) && c.x >= -1 && c.x <= 1 && c.y >= -1 && c.y <= 1;
        } else if (word == "stop") {
            c.kind = Command::Kind::Stop;
        } else if (word == "quit") {
            c.kind = Command::Kind::Quit;
        } else if (word == "dump" || word == "picture") {
            c.kind = word == "dump" ? Command::Kind::Dump : Command::Kind::Picture;
            std::string rest;
            std::getline(in, rest);
            c.path = Trim(rest);
            ok = !c.path.empty();
        } else if (word == "type") {
            c.kind = Command::Kind::Type;
            std::string rest;
            std::getline(in, rest);
            c.path = Trim(rest);
            ok = !c.path.empty();
        } else {
            ok = false;
        }
        std::string extra;
        if (!ok || in >> extra) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        out.push_back(std::move(c));
    }
    return true;
}

Engine::SceneObject* InputScript::FindPath(const std::string& path) {
    const std::size_t mark = path.find('[');
    if (mark == std::string::npos || path.back() == '[')
        return Engine::SceneObject::Find(path);
    // Up to the first numbered name as any path; from there name by name, counting namesakes.
    const std::size_t slash = path.rfind('/', mark);
    if (slash == std::string::npos)
        return nullptr;
    Engine::SceneObject* parent = Engine::SceneObject::Find(path.substr(0, slash));
    Engine::Transform* at = parent ? parent->transform() : nullptr;
    std::string rest = path.substr(slash + 1);
    while (at && !rest.empty()) {
        const std::size_t end = rest.find('/');
        std::string name = rest.substr(0, end);
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
        int nth = 1;
        if (const std::size_t open = name.rfind('[');
            open != std::string::npos && name.size() > open + 2 && name.back() == ']' &&
            name.find_first_not_of("0123456789", open + 1) == name.size() - 1) {
            nth = std::atoi(name.c_str() + open + 1);
            name.resize(open);
        }
        Engine::Transform* next = nullptr;
        for (int i = 0, seen = 0; i < at->childCount() && !next; ++i)
            if (Engine::Transform* child = at->GetChild(i);
                child && child->sceneObject()->name() == name && ++seen == nth)
                next = child;
        at = next;
    }
    return at && at->sceneObject()->activeInHierarchy() ? at->sceneObject() : nullptr;
}

Engine::SceneObject* InputScript::FindUnit(const std::string& pathOrName) {
    if (Engine::SceneObject* found = FindPath(pathOrName))
        return found;
    // Units are not named in the scene: the player knows them by the name they show.
    for (Engine::Collider* collider : Engine::Collider::enabledAll()) {
        auto* unit = collider->sceneObject()->GetComponent<MessageCharacterController>();
        if (unit && unit->Info().m_name == pathOrName)
            return unit->sceneObject();
    }
    return nullptr;
}

bool InputScript::UnitScreenPoint(Engine::SceneObject* unit, Engine::Vector2& point, std::string& why) {
    Engine::Collider* collider = unit ? unit->GetComponent<Engine::Collider>() : nullptr;
    if (!collider || !collider->isActiveAndEnabled()) {
        why = "has no collider";
        return false;
    }
    Engine::Camera* main = Engine::Camera::main();
    if (!main) {
        why = "no main camera sees it";
        return false;
    }
    Engine::Vector3 min, max;
    collider->WorldBounds(min, max);
    const Engine::Vector3 p = main->WorldToScreenPoint((min + max) * 0.5f);
    point = {p.x, p.y};
    float distance = 0;
    if (p.z < main->nearClipPlane() || !main->ContainsScreenPoint(point) ||
        !collider->Raycast(main->ScreenPointToRay(point), distance)) {
        why = "is off the screen";
        return false;
    }
    // Behind a blocking window or the guide the world hears no touch.
    if (!ClickCheck::NeedCheck()) {
        why = "the world takes no touches now";
        return false;
    }
    Engine::SceneObject* window = ClickCheck::WindowAt(point);
    if (!window)
        window = ClickCheck::BlockerAt(point);
    if (window) {
        why = window->name() + " takes the touch there";
        return false;
    }
    auto* own = unit->GetComponent<MessageCharacterController>();
    MessageCharacterController* clicked = ClickCheck::UnitAt(point);
    if (own && clicked != own) {
        why = (clicked ? clicked->Info().m_name : std::string("an object that is no unit")) +
              " takes the touch there";
        return false;
    }
    return true;
}

bool InputScript::Load(const std::string& file, std::vector<Command>& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    if (!Parse(s.str(), out, error)) {
        error = file + ", " + error;
        return false;
    }
    return true;
}

void InputScript::SetCommands(std::vector<Command> commands) {
    m_commands = std::move(commands);
    m_next = 0;
    m_started = -1;
}

void InputScript::Next() {
    ++m_next;
    m_started = -1;
}

void InputScript::Answered(const Command& c, float waited) {
    const ServerEcho::Reply reply = ServerEcho::Check();
    if (waited < c.seconds) {
        // Frames back to back wait on the real clock only while the server has something to
        // answer; paced frames give it its time anyway.
        if (m_backToBack && reply != ServerEcho::Reply::Answered)
            Engine::PaceNextFrame();
        return;
    }
    // The moment is over, and the server still owes an answer (a loaded machine): the page is
    // not taken before what it asked for has come and been applied, however long that takes, up
    // to a limit on the machine's clock.
    const float over = waited - c.seconds;
    if (reply == ServerEcho::Reply::Awaited) {
        m_answerLate = true;
        if (over <= kAnswerLimit * static_cast<float>(Engine::RealClockRate())) {
            Engine::PaceNextFrame();
            return;
        }
        Engine::Log::Error(
            "input script: line " + std::to_string(c.line) + ": the game server had not answered " +
            std::to_string(static_cast<int>(kAnswerLimit)) + " s after the pause; the script goes on");
        Next();
        return;
    }
    if (m_answerLate && m_answeredAt < 0 && reply == ServerEcho::Reply::Answered) {
        // Late: the frames the answer's windows take to show what it brought pass back to back.
        m_answeredAt = waited;
        char text[120];
        std::snprintf(text, sizeof text, "input script: answered %.1f s after the pause (line %d)",
                      static_cast<double>(over), c.line);
        Engine::Log::Message(text);
    }
    if (m_answeredAt >= 0 && waited - m_answeredAt < kAfterLateAnswer)
        return;
    Next();
}

struct InputScript::EachTap {
    enum class Phase { Start, Baseline, Pick, Still, Release, Settle, Calm } phase = Phase::Start;
    Engine::Ref<Engine::SceneObject> root;
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, std::string>> controls;  // and caption
    std::size_t next = 0;
    float since = 0;
    UiReading before;
    std::map<std::string, std::string> started;  // the windows shown as it began
    std::set<std::string> restless;
    std::uint64_t sent = 0;
    std::uint64_t posted = 0;
    int nothing = 0, something = 0, unreached = 0;
    int stirs = 0;  // readings in a row that moved while nothing was tapped
};

void InputScript::TapEach(const Command& c, float now) {
    if (!m_each)
        m_each = std::make_shared<EachTap>();
    EachTap& e = *m_each;
    const auto done = [&](const std::string& why) {
        // What opened late (a confirmation after the server's answer) goes with the taps.
        for (const auto& [cls, at] : ReadUi().windows)
            if (!e.started.count(cls))
                UIManager::instance().ShowUIByClassName(cls, false);
        char text[200];
        std::snprintf(text, sizeof text,
                      "input script: tapeach: %d taps did something, %d nothing, %d not reached", e.something,
                      e.nothing, e.unreached);
        Engine::Log::Message(text + why + " (line " + std::to_string(c.line) + ")");
        m_each.reset();
        Next();
    };
    switch (e.phase) {
        case EachTap::Phase::Start: {
            Engine::SceneObject* root = FindPath(c.path);
            if (!root) {
                Engine::Log::Error("input script: line " + std::to_string(c.line) + ": " + c.path +
                                   " is not shown; no control tapped");
                m_each.reset();
                Next();
                return;
            }
            e.root = Engine::Ref<Engine::SceneObject>(root);
            std::vector<std::pair<Engine::Ref<Engine::SceneObject>, std::string>> plain, toggles, closes;
            std::vector<Engine::Transform*> open{root->transform()};
            while (!open.empty()) {
                Engine::Transform* t = open.back();
                open.pop_back();
                for (int i = t->childCount(); i-- > 0;)
                    open.push_back(t->GetChild(i));
                Engine::SceneObject* o = t->sceneObject();
                if (o == root || !o->activeInHierarchy() || !TakesTaps(o))
                    continue;
                const std::string caption = CaptionOf(o);
                if (caption.empty())
                    continue;
                auto& into = o->name().find("Close") != std::string::npos || caption == "关闭" ||
                                     caption == "取消" || caption == "返回"
                                 ? closes
                             : o->GetComponent<Engine::UI::Toggle>() ? toggles
                                                                     : plain;
                into.emplace_back(Engine::Ref<Engine::SceneObject>(o), caption);
            }
            // Depth first, in child order; what changes the page (a tab) and what closes it last.
            for (auto* part : {&plain, &toggles, &closes})
                e.controls.insert(e.controls.end(), part->begin(), part->end());
            e.before = ReadUi();
            e.started = e.before.windows;
            e.since = now;
            e.phase = EachTap::Phase::Baseline;
            return;
        }
        case EachTap::Phase::Baseline: {
            if (now - e.since < 2 * c.seconds)
                return;
            const UiReading idle = ReadUi();
            for (const std::string& k : Changed(e.before, idle, {}))
                e.restless.insert(k);
            e.phase = EachTap::Phase::Pick;
            return;
        }
        case EachTap::Phase::Pick: {
            if (!e.root || !e.root->activeInHierarchy())
                return done(", " + c.path + " closed");
            if (e.next >= e.controls.size())
                return done("");
            const auto& [ref, caption] = e.controls[e.next];
            Engine::SceneObject* target = ref.Get();
            Engine::Vector2 point;
            if (!target || !target->activeInHierarchy()) {
                ++e.next;
                ++e.unreached;
                return;
            }
            const std::string path = ScriptPath(target);
            if (!AutoLoginDriver::ScreenPointOf(target, point)) {
                Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(point);
                Engine::Log::Message("input script: tapeach: " + path + " (\"" + caption +
                                     "\") takes no tap: " +
                                     (hit ? ScriptPath(hit) + " takes it" : std::string("nothing does")));
                ++e.next;
                ++e.unreached;
                return;
            }
            if (Chosen(target)) {
                Engine::Log::Message("input script: tapeach: " + path + " (\"" + caption + "\") is chosen");
                ++e.next;
                return;
            }
            // What the last tap set going (an effect, a late answer) is over before this one.
            e.before = ReadUi();
            e.since = now;
            e.stirs = 0;
            e.phase = EachTap::Phase::Still;
            return;
        }
        case EachTap::Phase::Still: {
            if (now - e.since < c.seconds)
                return;
            const UiReading again = ReadUi();
            const std::vector<std::string> moved = Changed(e.before, again, e.restless);
            e.before = again;
            e.since = now;
            if (!moved.empty() && ++e.stirs < 6)
                return;
            // What keeps moving by itself counts for no tap.
            e.restless.insert(moved.begin(), moved.end());
            Engine::SceneObject* target = e.controls[e.next].first.Get();
            Engine::Vector2 point;
            if (!target || !target->activeInHierarchy() || !AutoLoginDriver::ScreenPointOf(target, point)) {
                ++e.next;
                ++e.unreached;
                e.phase = EachTap::Phase::Pick;
                return;
            }
            e.sent = ServerEcho::SentCount();
            e.posted = UIMessage::Posted();
            Engine::InputDriver::BeginTouch(m_finger, point);
            ++m_taps;
            e.phase = EachTap::Phase::Release;
            return;
        }
        case EachTap::Phase::Release:
            Engine::InputDriver::EndTouch(m_finger++);
            ServerEcho::Forget();
            e.since = now;
            m_started = now;
            e.phase = EachTap::Phase::Settle;
            return;
        case EachTap::Phase::Settle: {
            if (now - e.since < c.seconds)
                return;
            const bool asked = ServerEcho::SentCount() != e.sent;
            if (asked && ServerEcho::Check() == ServerEcho::Reply::Awaited &&
                now - e.since < c.seconds + kAnswerLimit * static_cast<float>(Engine::RealClockRate())) {
                Engine::PaceNextFrame();
                return;
            }
            const UiReading after = ReadUi();
            const std::vector<std::string> changed = Changed(e.before, after, e.restless);
            const auto& [ref, caption] = e.controls[e.next];
            const std::string path = ref ? ScriptPath(ref.Get()) : std::string("(gone)");
            std::string what;
            std::vector<std::string> opened;
            for (const auto& [cls, at] : after.windows)
                if (!e.before.windows.count(cls)) {
                    opened.push_back(cls);
                    what += " opens " + cls + ";";
                }
            for (const auto& [cls, at] : e.before.windows)
                if (!after.windows.count(cls))
                    what += " closes " + cls + ";";
            if (asked)
                what += " sends " + std::to_string(ServerEcho::SentCount() - e.sent) + " requests;";
            // A notice the tap posts again while it still stands changes nothing on screen, yet
            // it is the tap's answer.
            if (UIMessage::Posted() != e.posted)
                what += " posts a notice;";
            // A field the tap selects takes the keyboard's typing, as a phone's keyboard rises.
            if (Engine::SceneObject* o = ref.Get())
                if (auto* field = o->GetComponent<Engine::UI::InputField>(); field && field->isSelected())
                    what += " takes typing;";
            if (!changed.empty())
                what += " changes " + std::to_string(changed.size()) + " parts, " +
                        changed.front().substr(0, changed.front().rfind('#')) + " first";
            if (what.empty()) {
                ++e.nothing;
                Engine::Log::Message("input script: tapeach: nothing follows a tap on " + path + " (\"" +
                                     caption + "\")");
            } else {
                ++e.something;
                Engine::Log::Message("input script: tapeach: " + path + " (\"" + caption + "\"):" + what);
            }
            ++e.next;
            // What the tap opened over the page goes before the next tap.
            for (const std::string& cls : opened)
                UIManager::instance().ShowUIByClassName(cls, false);
            e.since = now;
            e.phase = opened.empty() ? EachTap::Phase::Pick : EachTap::Phase::Calm;
            return;
        }
        case EachTap::Phase::Calm:
            if (now - e.since >= c.seconds)
                e.phase = EachTap::Phase::Pick;
            return;
    }
}

void InputScript::OnUpdate() {
    if (m_holding)
        UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3(m_stickX, m_stickY, 0));
    // A tap is a touch down in one frame and up in the next.
    if (m_pressed) {
        Engine::InputDriver::EndTouch(m_finger++);
        m_pressed = Engine::Ref<Engine::SceneObject>();
        Next();
        return;
    }
    if (finished())
        return;
    const Command& c = m_commands[m_next];
    const float now = Engine::Time::unscaledTime();
    if (m_heldSince >= 0) {
        if (now - m_heldSince < c.hold)
            return;
        Engine::InputDriver::EndTouch(m_finger++);
        m_heldSince = -1;
        Next();
        return;
    }
    if (m_started < 0) {
        m_started = now;
        if (c.kind == Command::Kind::Answered) {
            m_backToBack = Engine::Settings::GetBool("framesBackToBack", false);
            m_answeredAt = -1;
            m_answerLate = false;
            ServerEcho::Forget();
        }
    }
    const float waited = now - m_started;
    // A wait's limit guards against a hang: it holds on the machine's clock however fast the
    // game's runs (a test's sped clock), while a pause is the game's own time.
    const float limit = c.seconds * static_cast<float>(Engine::RealClockRate());
    switch (c.kind) {
        case Command::Kind::Wait:
        case Command::Kind::Settle:
            if (waited >= c.seconds)
                Next();
            else if (c.kind == Command::Kind::Settle)
                Engine::PaceNextFrame();
            return;
        case Command::Kind::Answered:
            Answered(c, waited);
            return;
        case Command::Kind::TapEach:
            TapEach(c, now);
            return;
        case Command::Kind::Move:
            Engine::Log::Message("input script: move " + std::to_string(c.x) + " " + std::to_string(c.y));
            m_holding = true;
            m_stickX = c.x;
            m_stickY = c.y;
            UIEM::instance().OnEvent(UIEventEnum::ControlKey_Move, Engine::Vector3(c.x, c.y, 0));
            Next();
            return;
        case Command::Kind::Stop:
            Engine::Log::Message("input script: stop");
            m_holding = false;
            UIEM::instance().OnEvent(UIEventEnum::ControlKey_Stop);
            Next();
            return;
        case Command::Kind::Frames: {
            const double at =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            if (m_framesSeen == 0) {
                m_framesStart = m_lastFrame = at;
                m_longestFrame = 0;
            } else {
                m_longestFrame = std::max(m_longestFrame, at - m_lastFrame);
                m_lastFrame = at;
            }
            if (++m_framesSeen <= c.frames)
                return;
            char text[160];
            std::snprintf(text, sizeof text,
                          "input script: %d frames in %.0f ms, the longest %.0f ms (line %d)", c.frames,
                          (at - m_framesStart) * 1000.0, m_longestFrame * 1000.0, c.line);
            Engine::Log::Message(text);
            m_framesSeen = 0;
            Next();
            return;
        }
        case Command::Kind::Dump:
            if (!UITreeDump::Write(c.path))
                Engine::Log::Error("input script: line " + std::to_string(c.line) + ": no dump written");
            Next();
            return;
        case Command::Kind::Picture:
            if (!PictureTaker() || !PictureTaker()(c.path))
                Engine::Log::Error("input script: line " + std::to_string(c.line) + ": no picture drawn");
            Next();
            return;
        case Command::Kind::Quit:
            // With the run's bound beside it: how near a run came to being cut off.
            Engine::Log::Message("input script: quit (line " + std::to_string(c.line) + ") at frame " +
                                 std::to_string(Engine::Time::frameCount()) +
                                 (m_frameBound > 0 ? " of " + std::to_string(m_frameBound) : std::string()));
            Engine::Loop::RequestQuit();
            Next();
            return;
        case Command::Kind::WaitText:
            if (ShownText(c.path)) {
                Engine::Log::Message("input script: text shown (line " + std::to_string(c.line) + ")");
                Next();
            } else if (waited <= limit) {
                Engine::PaceNextFrame();
            } else {
                Engine::Log::Error("input script: line " + std::to_string(c.line) + ": \"" + c.path +
                                   "\" was not shown; the script ends");
                m_next = m_commands.size();
            }
            return;
        case Command::Kind::WaitTextGone:
            if (!ShownText(c.path)) {
                Engine::Log::Message("input script: text gone (line " + std::to_string(c.line) + ")");
                Next();
            } else if (waited <= limit) {
                Engine::PaceNextFrame();
            } else {
                Engine::Log::Error("input script: line " + std::to_string(c.line) + ": \"" + c.path +
                                   "\" did not go; the script ends");
                m_next = m_commands.size();
            }
            return;
        case Command::Kind::Type:
            if (Engine::UI::InputField* field = SelectedField()) {
                Engine::Log::Message("input script: type (line " + std::to_string(c.line) + ")");
                field->Insert(c.path);
                Next();
            } else {
                Engine::Log::Error("input script: line " + std::to_string(c.line) +
                                   ": no text field is selected; the script ends");
                m_next = m_commands.size();
            }
            return;
        case Command::Kind::WaitFor:
        case Command::Kind::Tap:
        case Command::Kind::TapIf:
        case Command::Kind::Drag:
            if (m_dragged >= 0) {
                // A finger's slide over a number of frames, as a list's scroll needs.
                constexpr int kSteps = 12;
                ++m_dragged;
                const float part = static_cast<float>(m_dragged) / kSteps;
                Engine::InputDriver::MoveTouch(
                    m_finger, Engine::Vector2(m_dragFromX + c.x * part, m_dragFromY + c.y * part));
                if (m_dragged >= kSteps) {
                    Engine::InputDriver::EndTouch(m_finger++);
                    m_dragged = -1;
                    Next();
                }
                return;
            }
            [[fallthrough]];
        case Command::Kind::Hold:
        case Command::Kind::TapAt:
        case Command::Kind::TapUnit:
        case Command::Kind::WaitGone:
        case Command::Kind::WaitStill:
            break;
    }
    Engine::SceneObject* target = c.kind == Command::Kind::TapUnit ? FindUnit(c.path) : FindPath(c.path);
    if (c.kind == Command::Kind::WaitStill) {
        if (target && target->activeInHierarchy() && !Moving(target)) {
            Next();
        } else if (waited > limit) {
            Engine::Log::Error(
                "input script: line " + std::to_string(c.line) + ": " + c.path +
                (target && target->activeInHierarchy() ? " did not come to rest" : " is not shown") +
                "; the script ends");
            m_next = m_commands.size();
        }
        return;
    }
    if (c.kind == Command::Kind::WaitGone) {
        if (!target || !target->activeInHierarchy()) {
            Next();
        } else if (waited <= limit) {
            Engine::PaceNextFrame();
        } else {
            Engine::Log::Error("input script: line " + std::to_string(c.line) + ": " + c.path +
                               " did not go; the script ends");
            m_next = m_commands.size();
        }
        return;
    }
    Engine::Vector2 point;
    std::string why;
    const bool ready = target && target->activeInHierarchy() &&
                       (c.kind == Command::Kind::WaitFor ||
                        (c.kind == Command::Kind::Drag && AutoLoginDriver::ScreenPointOf(target, point)) ||
                        (c.kind == Command::Kind::TapAt     ? PointInside(target, c.x, c.y, point)
                         : c.kind == Command::Kind::TapUnit ? UnitScreenPoint(target, point, why)
                                                            : AutoLoginDriver::ScreenPointOf(target, point)));
    if (!ready) {
        // What the script waits for may come from the server, on the real clock: in a run of
        // frames back to back, the waiting frames are paced (a waited pause is not).
        if (waited <= limit)
            Engine::PaceNextFrame();
        if (waited > limit && c.kind == Command::Kind::TapIf) {
            Engine::Log::Message("input script: " + c.path + " not shown, not tapped (line " +
                                 std::to_string(c.line) + ")");
            Next();
        } else if (waited > limit) {
            std::string cover;
            if (target && c.kind != Command::Kind::TapUnit && c.kind != Command::Kind::WaitFor) {
                Engine::Camera* camera = Engine::Camera::FindCameraForLayer(target->layer());
                if (Engine::SceneObject* hit = Engine::UI::EventCamera::Raycast(point))
                    cover = " (" + hit->name() + " takes the touch there)";
                else if (camera && camera->WorldToScreenPoint(target->transform()->position()).z <
                                       camera->nearClipPlane())
                    cover = " (it stands before its camera's near plane: no touch reaches it)";
                else
                    cover = " (nothing takes the touch there)";
            }
            if (target && !why.empty())
                cover = " (" + why + ")";
            Engine::Log::Error("input script: line " + std::to_string(c.line) + ": " + c.path +
                               (target ? " cannot be tapped" + cover : " did not appear") +
                               "; the script ends");
            m_next = m_commands.size();
        }
        return;
    }
    if (c.kind == Command::Kind::WaitFor) {
        Next();
        return;
    }
    if (c.kind == Command::Kind::Hold) {
        Engine::Log::Message("input script: hold " + c.path);
        Engine::InputDriver::BeginTouch(m_finger, point);
        m_heldSince = now;
        ++m_taps;
        return;
    }
    if (c.kind == Command::Kind::Drag) {
        Engine::Log::Message("input script: drag " + c.path);
        Engine::InputDriver::BeginTouch(m_finger, point);
        m_dragFromX = point.x;
        m_dragFromY = point.y;
        m_dragged = 0;
        return;
    }
    Engine::Log::Message(std::string("input script: ") +
                         (c.kind == Command::Kind::TapAt     ? "tapat "
                          : c.kind == Command::Kind::TapUnit ? "tapunit "
                                                             : "tap ") +
                         c.path);
    Engine::InputDriver::BeginTouch(m_finger, point);
    m_pressed = Engine::Ref<Engine::SceneObject>(target);
    ++m_taps;
}
