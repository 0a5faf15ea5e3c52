/*
 * Keeps the run-time table of component classes and answers look-ups by name, C++ type or type id,
 * so that objects can be created, their fields bound and their methods called from text. Register
 * creates a ClassDef, and DeferField and DeferMethod queue what belongs to it. The queue becomes
 * real bindings in Settle, at the first look-up that needs them. Field and method searches then
 * walk from the derived class towards its bases. The BindContext and MethodRef helpers at the end
 * resolve the objects such bindings refer to.
 */
#include "platform/ClassRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/Prefab.h"

namespace Engine {
namespace {

struct RegistryState {
    // Owns the registered definitions; byType and byTypeId only point at them, so an entry must
    // not be erased here while they still do.
    std::map<std::string, std::unique_ptr<ClassDef>, std::less<>> byName;
    std::unordered_map<std::type_index, ClassDef*> byType;
    // Null where a type has an id but no registered class.
    std::vector<ClassDef*> byTypeId;  // index: ClassTypeId
    // Registrations refused for a name that another type holds: their ClassInfo still describes
    // into them, so they live on, found by nothing.
    std::vector<std::unique_ptr<ClassDef>> refused;
    // Goes up when a class is registered or a field is added or deferred, so a holder of cached
    // field data can tell that it is stale. Methods do not change it.
    std::uint64_t generation = 0;
    // Where each bound field's or method's member pointer lives: a deque never moves what it holds.
    std::deque<detail::MemberSlot> slots;
    std::deque<detail::FieldSlot> fieldSlots;
};

// Declared ahead because Register, above its definition, names types in its error message.
std::string BareName(const char* mangled);

// Room for the classes a client registers (some 800) and the module's: the type tables do not
// keep their hashes, so each growth hashed every type name again.
constexpr std::size_t kExpectedClasses = 2048;

RegistryState& State() {
    // Never destroyed: registrations run during static initialisation of every library, and
    // look-ups may come from other static objects' destructors.
    static auto* state = [] {
        auto* s = new RegistryState;
        s->byType.reserve(kExpectedClasses);
        s->byTypeId.reserve(kExpectedClasses);
        return s;
    }();
    return *state;
}

}  // namespace

const ClassDef* ClassDef::base() const {
    // A class whose m_base is its own type has no base, so it returns null without a search. A
    // base once found is cached for good.
    if (m_baseDef || m_base == m_type)
        return m_baseDef;
    // A base registered later is looked up again until it is there.
    m_baseDef = ClassRegistry::Find(m_base);
    return m_baseDef;
}

const FieldBinding* ClassDef::FindField(std::string_view name) const {
    // Searches the most derived class first, so its field hides a base's field of the same name.
    // Each level is settled before its list is read; otherwise fields still queued would be
    // missed.
    for (const ClassDef* def = Settled(); def; def = def->base() ? def->base()->Settled() : nullptr)
        for (const auto& f : def->m_fields)
            if (f.name == name)
                return &f;
    return nullptr;
}

const MethodBinding* ClassDef::FindMethod(std::string_view name) const {
    for (const ClassDef* def = Settled(); def; def = def->base() ? def->base()->Settled() : nullptr)
        for (const auto& m : def->m_methods)
            if (m.name == name)
                return &m;
    return nullptr;
}

std::vector<const FieldBinding*> ClassDef::Fields() const {
    std::vector<const ClassDef*> chain;
    // The chain is gathered derived first and read backwards below, so a base's fields come before
    // those of the classes built on it. The limit of 64 levels ends the walk even if the bases
    // form a loop.
    for (const ClassDef* def = this; def && chain.size() < 64; def = def->base())
        chain.push_back(def->Settled());
    std::vector<const FieldBinding*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->m_fields)
            if (FindField(f.name) == &f)
                out.push_back(&f);  // a derived class's field of the same name wins
    return out;
}

std::vector<const MethodBinding*> ClassDef::Methods() const {
    std::vector<const MethodBinding*> out;
    // Unlike Fields, this lists the derived class's methods first. A base method hidden by one of
    // the same name is left out, because FindMethod returns the other.
    for (const ClassDef* def = Settled(); def; def = def->base() ? def->base()->Settled() : nullptr)
        for (const auto& m : def->m_methods)
            if (FindMethod(m.name) == &m)
                out.push_back(&m);
    return out;
}

bool ClassDef::IsA(std::string_view className) const {
    // Needs names and bases only, so nothing is settled here. The class itself counts as a match.
    for (const ClassDef* def = this; def; def = def->base())
        if (def->m_name == className)
            return true;
    return false;
}

void ClassDef::AddField(FieldBinding field) {
    // Queued fields were registered earlier, so they must be made first; otherwise a later Settle
    // would overwrite this newer field with an older one of the same name. Settle has released its
    // mutex by the time it returns.
    Settle();
    ++State().generation;
    for (auto& f : m_fields)
        if (f.name == field.name) {
            // Replaced in place, so the field keeps its position in the listing.
            f = std::move(field);
            return;
        }
    m_fields.push_back(std::move(field));
}

void ClassDef::AddMethod(MethodBinding method) {
    Settle();
    for (auto& m : m_methods)
        if (m.name == method.name) {
            m = std::move(method);
            return;
        }
    m_methods.push_back(std::move(method));
}

const detail::MemberSlot* detail::KeepSlot(const MemberSlot& slot) {
    // The address is kept in bindings for the rest of the run, so slots must never be erased.
    return &State().slots.emplace_back(slot);
}

const detail::FieldSlot* detail::KeepFieldSlot(const FieldSlot& slot) {
    return &State().fieldSlots.emplace_back(slot);
}

namespace detail {
namespace {

// Guards the deferred bindings: a class may first be looked up from more than one thread.
std::mutex& SettleMutex() {
    static std::mutex mutex;
    return mutex;
}

// Each holds two pointers, which std::function keeps without a heap block.
struct BoundParse {
    const FieldOps* ops;
    const FieldSlot* field;
    bool operator()(Component& c, std::string_view text, const BindContext& ctx, std::string& error) const {
        return ops->parse(*field, c, text, ctx, error);
    }
};

struct BoundParseItems {
    const FieldOps* ops;
    const FieldSlot* field;
    bool operator()(Component& c, const std::vector<std::string>& items, const BindContext& ctx,
                    std::string& error) const {
        return ops->parseItems(*field, c, items, ctx, error);
    }
};

struct BoundCopy {
    const FieldOps* ops;
    const FieldSlot* field;
    void operator()(Component& target, const Component& source, const BindContext& ctx) const {
        ops->copy(*field, target, source, ctx);
    }
};

// The binding keeps the addresses of ops and field, so both must outlive it.
FieldBinding MakeField(std::string_view name, const FieldOps& ops, const FieldSlot* field) {
    FieldBinding f;
    f.name = std::string(name);
    f.typeName = ops.typeName();
    f.isList = ops.isList;
    f.parse = BoundParse{&ops, field};
    // Without an item parser f.parseItems stays empty, and callers have to test it before calling.
    if (ops.parseItems)
        f.parseItems = BoundParseItems{&ops, field};
    f.copy = BoundCopy{&ops, field};
    return f;
}

}  // namespace

}  // namespace detail

void ClassDef::DeferField(std::string_view name, const detail::FieldOps& ops,
                          const detail::FieldSlot* field) {
    // Counted when the field is queued, not when it is made, so Settle has no need to touch the
    // generation.
    ++State().generation;
    std::lock_guard lock(detail::SettleMutex());
    if (m_deferredFields.empty())
        m_deferredFields.reserve(8);
    m_deferredFields.push_back({name, &ops, field});
    // Set after the entry is queued: a thread that sees the flag goes on to take the mutex and
    // finds the entry there.
    m_deferred.store(true, std::memory_order_release);
}

void ClassDef::DeferMethod(std::string_view name, void (*call)(Component&, const detail::MemberSlot&),
                           const detail::MemberSlot* method) {
    std::lock_guard lock(detail::SettleMutex());
    m_deferredMethods.push_back({name, call, method});
    m_deferred.store(true, std::memory_order_release);
}

const ClassDef* ClassDef::Settled() const {
    // The usual case costs one atomic read and no lock. The acquire pairs with the release at the
    // end of Settle, so a thread that reads false also sees the finished lists.
    if (m_deferred.load(std::memory_order_acquire))
        Settle();
    return this;
}

void ClassDef::Settle() const {
    // The mutex is not recursive: nothing called from here may settle or defer on any class, or
    // the thread blocks itself.
    std::lock_guard lock(detail::SettleMutex());
    // Tested again under the lock, since another thread may have settled the class while this one
    // waited.
    if (!m_deferred.load(std::memory_order_relaxed))
        return;
    // Look-ups are const but have to fill the lists on first use.
    auto* self = const_cast<ClassDef*>(this);
    // Made in registration order, a later field or method of the same name replacing the earlier.
    for (const DeferredField& d : m_deferredFields) {
        FieldBinding field = detail::MakeField(d.name, *d.ops, d.field);
        auto same = std::find_if(self->m_fields.begin(), self->m_fields.end(),
                                 [&](const FieldBinding& f) { return f.name == d.name; });
        if (same != self->m_fields.end())
            *same = std::move(field);
        else
            self->m_fields.push_back(std::move(field));
    }
    for (const DeferredMethod& d : m_deferredMethods) {
        MethodBinding method{std::string(d.name), detail::MethodCall{d.call, d.method}};
        auto same = std::find_if(self->m_methods.begin(), self->m_methods.end(),
                                 [&](const MethodBinding& m) { return m.name == d.name; });
        if (same != self->m_methods.end())
            *same = std::move(method);
        else
            self->m_methods.push_back(std::move(method));
    }
    m_deferredFields = {};
    m_deferredMethods = {};
    // Cleared last: an earlier store would let other threads read the lists while they are still
    // being filled.
    m_deferred.store(false, std::memory_order_release);
}

namespace detail {

ClassDef* RegisterClass(std::string_view name, std::type_index type, Factory factory,
                        std::uint8_t frameCallbacks) {
    ClassDef* def = &ClassRegistry::Register(std::string(name), type);
    // Register may return an existing definition, and a null factory must not wipe the one it has.
    if (factory)
        def->SetFactory(factory);
    def->SetFrameCallbacks(frameCallbacks);
    return def;
}

}  // namespace detail

const ClassDef* ClassRegistry::Find(std::string_view name) {
    auto& s = State();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second.get();
}

// Hands out small consecutive numbers in the order types are first asked for. The same type gets
// the same id for the whole run, but ids can differ between runs and must not be saved.
std::uint32_t ClassTypeId::Of(std::type_index type) {
    // Asked during static initialisation and, once per type, from the main thread.
    static std::mutex mutex;
    static auto* ids = [] {
        auto* map = new std::unordered_map<std::type_index, std::uint32_t>;
        map->reserve(kExpectedClasses);
        return map;
    }();
    std::lock_guard lock(mutex);
    if (auto it = ids->find(type); it != ids->end())
        return it->second;
    // The size is read before the insertion, so the first type gets 1 and the second 2. Zero is
    // never given out and can mean "no id".
    return ids->emplace(type, static_cast<std::uint32_t>(ids->size() + 1)).first->second;
}

const ClassDef* ClassRegistry::Find(const Component& component) {
    const std::uint32_t id = component.typeId();
    // A component that reports no id is found by its dynamic C++ type instead.
    if (id == 0)
        return Find(typeid(component));
    const auto& byId = State().byTypeId;
    // Ids are also given to types that were never registered, so an id can lie past the end of the
    // table or hit a null entry.
    return id < byId.size() ? byId[id] : nullptr;
}

const ClassDef* ClassRegistry::Find(std::type_index type) {
    auto& s = State();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ClassRegistry::Create(std::string_view name) {
    const ClassDef* def = Find(name);
    return def ? def->Create() : nullptr;
}

bool ClassRegistry::Call(Component& target, std::string_view method) {
    const ClassDef* def = Find(target);
    // An unregistered class and an unknown method both end as false, and nothing is logged here;
    // MethodRef::Invoke does that.
    const MethodBinding* m = def ? def->FindMethod(method) : nullptr;
    if (!m)
        return false;
    m->call(target);
    return true;
}

std::vector<std::string> ClassRegistry::Names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted. Refused registrations are not among them.
    for (const auto& [name, def] : State().byName)
        out.push_back(name);
    return out;
}

std::uint64_t detail::ClassRegistryGeneration() {
    return State().generation;
}

ClassDef& ClassRegistry::Register(std::string name, std::type_index type) {
    auto& s = State();
    ++s.generation;
    // One search serves both purposes: it finds an existing entry, or else the place where the new
    // one goes.
    auto it = s.byName.lower_bound(name);
    if (it != s.byName.end() && it->first == name) {
        // Registering the same name and type again is harmless and returns the first definition.
        if (it->second->m_type == type)
            return *it->second;
        // The first registration's ClassInfo (and every layout bound through it) points at its
        // ClassDef: the name stays with it.
        Log::Error("class registry: \"" + name + "\" is already registered for " +
                   BareName(it->second->m_type.name()) + "; the registration for " + BareName(type.name()) +
                   " is refused");
        s.refused.push_back(std::unique_ptr<ClassDef>(new ClassDef(std::move(name), type)));
        return *s.refused.back();
    }
    // The name is copied here because it is moved into the map as the key two statements later.
    auto def = std::unique_ptr<ClassDef>(new ClassDef(name, type));
    ClassDef& ref = *def;
    s.byName.emplace_hint(it, std::move(name), std::move(def));
    s.byType[type] = &ref;
    if (s.byTypeId.size() <= ref.m_typeId)
        s.byTypeId.resize(ref.m_typeId + 1, nullptr);
    s.byTypeId[ref.m_typeId] = &ref;
    return ref;
}

std::string ClassRegistry::TypeName(const std::type_info& type) {
    // Window keys and look-ups by class name ask every frame: each type is demangled once.
    static auto* lock = new std::mutex;
    // Never destroyed, like the registry state, so names can still be asked for during static
    // destruction.
    static auto* names = new std::unordered_map<std::type_index, std::string>;
    std::lock_guard<std::mutex> guard(*lock);
    auto it = names->find(std::type_index(type));
    if (it == names->end())
        it = names->emplace(std::type_index(type), BareName(type.name())).first;
    return it->second;
}

namespace {

std::string BareName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // A name that cannot be demangled is used as it stands.
    std::string full = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Drop template arguments, then namespaces.
    std::string bare;
    int depth = 0;
    // The depth rises before the test and falls after it, so both brackets are dropped with what
    // they enclose: "Engine::ClassInfo<Engine::Camera>" becomes "Engine::ClassInfo", then
    // "ClassInfo". Removing the arguments first keeps a "::" inside them from being taken for the
    // last one.
    for (char c : full) {
        if (c == '<')
            ++depth;
        if (depth == 0)
            bare += c;
        if (c == '>')
            --depth;
    }
    auto colon = bare.rfind("::");
    return colon == std::string::npos ? bare : bare.substr(colon + 2);
}

}  // namespace

SceneObject* BindContext::Resolve(std::string_view path) const {
    if (!root)
        return nullptr;
    // An empty path and "." both mean the root itself; other paths are searched from the root's
    // transform, and null means nothing was found.
    if (path.empty() || path == ".")
        return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
}

Object* BindContext::Remap(Object* original) const {
    if (!copies || !original)
        return original;
    auto it = copies->find(original);
    // An object that was not copied keeps its original reference, so links that lead outside the
    // copied set still point where they did.
    return it == copies->end() ? original : it->second;
}

bool MethodRef::Invoke() const {
    // The target can be gone by the time of the call, so it is fetched anew each time and tested.
    Component* c = target.Get();
    if (!c) {
        Log::Error("method \"" + method + "\": its target is gone");
        return false;
    }
    if (!ClassRegistry::Call(*c, method)) {
        Log::Error(c->ToString() + " has no registered method \"" + method + "\"");
        return false;
    }
    return true;
}

}  // namespace Engine
