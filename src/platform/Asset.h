#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

// A loaded resource. Resources keeps one per resource path while anything holds it; what holds a
// std::shared_ptr to it (a request, a prefab copy, a caller) counts as a reference.
class Asset : public std::enable_shared_from_this<Asset> {
public:
    virtual ~Asset();
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The resource path it was loaded by ("UI/UILogin").
    const std::string& path() const noexcept { return m_path; }
    // The file behind it, relative to the resource root ("UI/UILogin.xml").
    const std::string& file() const noexcept { return m_file; }

protected:
    Asset(std::string path, std::string file) : m_path(std::move(path)), m_file(std::move(file)) {}

private:
    std::string m_path;
    std::string m_file;
};

// A file's contents as they are: text or raw bytes.
class TextAsset final : public Asset {
public:
    TextAsset(std::string path, std::string file, std::string contents)
        : Asset(std::move(path), std::move(file)), m_contents(std::move(contents)) {}

    const std::string& text() const noexcept { return m_contents; }
    std::span<const std::uint8_t> bytes() const noexcept {
        return {reinterpret_cast<const std::uint8_t*>(m_contents.data()), m_contents.size()};
    }

private:
    std::string m_contents;
};

// Something that finishes on a later frame (an asset load, a scene load).
class AsyncOperation {
public:
    virtual ~AsyncOperation();
    bool isDone() const noexcept { return m_done; }
    // 0 to 1; 1 once done.
    float progress() const noexcept { return m_done ? 1.0f : m_progress; }

    // For the services that run the operation.
    void SetProgress(float progress) noexcept { m_progress = progress; }
    void Complete() noexcept { m_done = true; }

private:
    bool m_done = false;
    float m_progress = 0;
};

// An asset load over frames. Once done, asset() is the asset, or null with error() saying why.
class AssetRequest final : public AsyncOperation {
public:
    explicit AssetRequest(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const noexcept { return m_path; }
    const std::shared_ptr<Asset>& asset() const noexcept { return m_asset; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(m_asset);
    }
    const std::string& error() const noexcept { return m_error; }

    void Finish(std::shared_ptr<Asset> asset, std::string error);

private:
    std::string m_path;
    std::shared_ptr<Asset> m_asset;
    std::string m_error;
};

}  // namespace Engine
