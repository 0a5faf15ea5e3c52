#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// A fresh engine for one test: the fake clock at zero, empty scene, routines, input, resource
// cache and registries of instances, the engine services (device, web requests, audio, prefs,
// protected storage, URL opener, debug GUI) back to their test defaults, every registered
// singleton forgotten, settings reset, the log cleared (echo off), and a temporary resource
// folder and data folder set as the engine's paths. The destructor destroys every object (their OnDestroy
// runs), forgets the singletons again and removes the folders. Class registrations are kept: they are made
// once per process.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Runs `frames` frames of `delta` seconds each.
    void Step(int frames = 1, float delta = 1.0f / 30.0f);

    const std::filesystem::path& resources() const noexcept { return m_resources; }
    const std::filesystem::path& data() const noexcept { return m_data; }
    // Writes a file under the resource (or data) folder, making folders as needed.
    void WriteResource(std::string_view relativePath, std::string_view contents) const;
    void WriteData(std::string_view relativePath, std::string_view contents) const;

    // Engine state back to start: objects destroyed (with callbacks), routines, delayed calls,
    // pumps, time, input, resources, scenes and services cleared, the service pumps added.
    static void ResetEngine();

private:
    std::filesystem::path m_root;
    std::filesystem::path m_resources;
    std::filesystem::path m_data;
};

}  // namespace Engine
