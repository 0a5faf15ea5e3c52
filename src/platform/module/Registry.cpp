/*
 * Keeps the classes a module declares and answers lookups of their methods by class name, method
 * name and argument count. Registry::Class hands out a ClassBuilder that writes into a ClassInfo
 * owned by the registry, and a repeated declaration throws there. Registry::FindStatic asks a
 * mutex-guarded cache before it goes to the class's own table. The class map itself has no lock,
 * so declaring and clearing must not overlap with lookups on other threads.
 */
#include "platform/module/Registry.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Module {
namespace detail {

// The MethodKey overload forwards here, so a lookup by views hashes the same as the stored strings
// and needs no string copies.
std::size_t MethodKeyHash::operator()(const MethodKeyView& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.className);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(key.method));
    mix(std::hash<std::size_t>{}(key.argc));
    return h;
}

}  // namespace detail

namespace {

std::string Describe(std::string_view className, std::string_view method, std::size_t argc) {
    return std::string(className) + "." + std::string(method) + " with " + std::to_string(argc) +
           " argument" + (argc == 1 ? "" : "s");
}

}  // namespace

const StaticMethod* ClassInfo::FindStatic(std::string_view method, std::size_t argc) const {
    // Keys in a class's own tables leave className empty, as AddStatic stores them; a lookup with
    // the name filled in would find nothing.
    const auto it = m_statics.find(detail::MethodKeyView{{}, method, argc});
    return it != m_statics.end() ? &it->second : nullptr;
}

const InstanceMethod* ClassInfo::FindMethod(std::string_view method, std::size_t argc) const {
    const auto it = m_methods.find(detail::MethodKeyView{{}, method, argc});
    return it != m_methods.end() ? &it->second : nullptr;
}

ClassBuilder& ClassBuilder::Constructor(Factory factory) {
    // An empty std::function counts as no factory, just as ClassInfo::factory() answers null for
    // it.
    if (m_class->m_factory) {
        throw std::logic_error("module class " + m_class->m_name + " declares its constructor twice");
    }
    m_class->m_factory = std::move(factory);
    return *this;
}

ClassBuilder& ClassBuilder::AddStatic(std::string_view name, std::size_t argc, StaticMethod method) {
    // When the key is taken, try_emplace keeps the existing entry, so the first declaration
    // survives the throw. The same name with another argc is a separate entry.
    const bool added =
        m_class->m_statics.try_emplace(detail::MethodKey{{}, std::string(name), argc}, std::move(method))
            .second;
    if (!added) {
        throw std::logic_error("module declares the static method " + Describe(m_class->m_name, name, argc) +
                               " twice");
    }
    return *this;
}

ClassBuilder& ClassBuilder::AddMethod(std::string_view name, std::size_t argc, InstanceMethod method) {
    const bool added =
        m_class->m_methods.try_emplace(detail::MethodKey{{}, std::string(name), argc}, std::move(method))
            .second;
    if (!added) {
        throw std::logic_error("module declares the method " + Describe(m_class->m_name, name, argc) +
                               " twice");
    }
    return *this;
}

Registry::~Registry() {
    Clear();
}

ClassBuilder Registry::Class(std::string_view name) {
    auto it = m_classes.find(name);
    if (it == m_classes.end()) {
        // The ClassInfo lives on the heap, so builders and FindClass results stay valid when the
        // map rehashes.
        it = m_classes.emplace(std::string(name), std::make_unique<ClassInfo>(std::string(name))).first;
    }
    return ClassBuilder(*it->second);
}

const ClassInfo* Registry::FindClass(std::string_view name) const {
    const auto it = m_classes.find(name);
    return it != m_classes.end() ? it->second.get() : nullptr;
}

const StaticMethod* Registry::FindStatic(std::string_view className, std::string_view method,
                                         std::size_t argc) const {
    const detail::MethodKeyView key{className, method, argc};
    {
        std::lock_guard lock(m_cacheMutex);
        if (const auto it = m_cache.find(key); it != m_cache.end()) {
            return it->second;
        }
    }
    const ClassInfo* info = FindClass(className);
    const StaticMethod* found = info != nullptr ? info->FindStatic(method, argc) : nullptr;
    // Misses are not cached, so a method declared later is still found. If two threads miss
    // together, the second insert changes nothing.
    if (found != nullptr) {
        std::lock_guard lock(m_cacheMutex);
        m_cache.try_emplace(detail::MethodKey{std::string(className), std::string(method), argc}, found);
    }
    return found;
}

std::vector<std::string> Registry::ClassNames() const {
    std::vector<std::string> names;
    names.reserve(m_classes.size());
    for (const auto& entry : m_classes) {
        names.push_back(entry.first);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void Registry::Clear() {
    {
        // The cache points into the classes, so it is emptied before they go.
        std::lock_guard lock(m_cacheMutex);
        m_cache.clear();
    }
    m_classes.clear();
}

}  // namespace Engine::Module
