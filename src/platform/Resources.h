#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Asset.h"
#include "platform/Pages.h"

namespace Engine {

// How an asynchronous load of a path completes: at the start of the frame `frames` frames after
// the one it was asked in (0: at once, inside LoadAsync; below 0: held until FinishLoad), with
// the file's asset or, when `fail` is set, with an error. Tests choose; the default is one frame.
struct LoadPlan {
    int frames = 1;
    bool fail = false;
};

// The packed resources: files under Paths::ResourceRoot(), named by resource paths without their
// extension ("UI/UILogin" is "UI/UILogin.xml"; an exact file name works too). Paths are compared
// exactly; a path that is absolute or climbs out with ".." is refused with a logged error.
//
// Which kind of asset a file becomes goes by its extension (RegisterKind); an ".xml" file whose
// root element is <Object> or <Scene> is a Prefab, any other file a TextAsset. Loaded assets stay
// in a cache while something holds them; UnloadUnused drops the rest.
class Resources {
public:
    // The file's contents at once; nullopt when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // The same in a bulk buffer, for a file kept while what is built from it lives.
    static std::optional<BulkBytes> LoadBulk(std::string_view path);
    // The same for a file of exactly that name (no other kind of it), without a word in the log: for
    // a reader off the main thread, which leaves whatever it does not find to LoadBulk.
    static std::optional<BulkBytes> LoadBulkExact(std::string_view path);
    // Asks the system, from a thread of its own, to bring the files in from disk all at once, in
    // the order given: a first start after a reboot then reads them while it parses the first,
    // rather than waiting on each file in turn. Only a hint: nothing is read into the process, and
    // a path without a file of exactly that name is passed over.
    static void ReadAhead(std::vector<std::string> paths);

    // The asset at once (from the cache when loaded); null when missing or broken (a broken file
    // is logged).
    static std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // The asset over frames, as the path's LoadPlan says; null for an empty or refused path.
    static std::shared_ptr<AssetRequest> LoadAsync(std::string_view path);

    // Drops every cached asset that nothing else holds; answers how many.
    static std::size_t UnloadUnused();
    // The same, for code that waits on the unload as an operation: done on return.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAsync();
    static bool IsLoaded(std::string_view path);
    // Holders of the cached asset besides the cache itself; -1 when it is not loaded.
    static long ReferenceCount(std::string_view path);
    static std::vector<std::string> LoadedPaths();

    // The file a resource path names, if there is one.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path) { return Resolve(path).has_value(); }

    static void SetDefaultLoadPlan(LoadPlan plan);
    static void SetLoadPlan(std::string path, LoadPlan plan);
    // Releases held loads of the path: they complete at the start of the next frame.
    static void FinishLoad(std::string_view path, bool success = true);
    static std::size_t PendingLoads();

    // Makes the asset of a file with this extension (".model"); `file` is relative to the root.
    using KindLoader = std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& file,
                                                            std::string contents, std::string& error)>;
    static void RegisterKind(std::string extension, KindLoader loader);

    // Cache, plans and pending loads cleared (kinds stay).
    static void Reset();

private:
    friend class Loop;
    static void BeginFrame();
};

}  // namespace Engine
