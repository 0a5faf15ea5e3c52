#include "platform/Resources.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/Pages.h"
#include "platform/Paths.h"
#include "platform/Prefab.h"
#include "platform/Processors.h"
#include "platform/Time.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Pending {
    std::shared_ptr<AssetRequest> request;
    std::int64_t askedFrame;
    std::int64_t dueFrame;  // -1 while held
    bool fail;
};

struct ResourcesState {
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
    std::map<std::string, LoadPlan, std::less<>> plans;
    LoadPlan defaultPlan;
    std::vector<Pending> pending;
    std::vector<std::pair<std::string, Resources::KindLoader>> kinds;
};

std::shared_ptr<Asset> LoadXml(const std::string& path, const std::string& file, std::string contents,
                               std::string& error) {
    // A prefab, layout or scene when the root says so; any other XML is data read as text. The
    // document read here is the prefab's: a layout is parsed once.
    auto document = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = document->load_buffer(contents.data(), contents.size());
    if (result) {
        std::string_view root = document->document_element().name();
        if (root == "Object" || root == "Scene")
            return Prefab::FromDocument(path, file, std::move(document), error);
    } else {
        Log::Warning("resource " + file + ": not valid XML (" + result.description() + " at byte " +
                     std::to_string(result.offset) + "); loaded as text");
    }
    return std::make_shared<TextAsset>(path, file, std::move(contents));
}

ResourcesState& State() {
    static auto* state = [] {
        auto* s = new ResourcesState;
        s->kinds.emplace_back(".xml", LoadXml);
        return s;
    }();
    return *state;
}

// Refuses what could name a file outside the resource root.
// Read as the text it is: every table and layout of a start comes through here, and taking the
// path apart as a path object cost more than opening its file.
bool Safe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Whether every page of the file is in the page cache (false when it cannot be told).
bool InMemory(const char* file) {
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool resident = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const auto length = static_cast<std::size_t>(info.st_size);
        void* map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            std::vector<unsigned char> pages((length + page - 1) / page);
            resident = ::mincore(map, length, pages.data()) == 0 &&
                       std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return (p & 1) != 0; });
            ::munmap(map, length);
        }
    }
    ::close(fd);
    return resident;
}

int KindRank(const std::string& extension) {
    const auto& kinds = State().kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].first == extension)
            return static_cast<int>(i);
    return static_cast<int>(kinds.size());
}

// A table file, a start-up's bulk of bytes: read straight into a buffer of its length, which is
// not filled first, and with no stream between (a stream costs more than the read for a small file).
std::optional<BulkBytes> ReadBulk(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    const std::size_t length =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
    BulkBytes bytes = BulkBytes::Uninitialised(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::read(fd, bytes.data() + got, length - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.Shrink(got);
    // Whatever the file holds beyond the length taken (it grew, or it tells none).
    if (got == length) {
        char more[4096];
        for (;;) {
            const ssize_t n = ::read(fd, more, sizeof more);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            bytes.Append(std::string_view(more, static_cast<std::size_t>(n)));
        }
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // One read into a buffer of the file's length: a stream grown step by step copies the bytes
    // several times over and touches fresh pages for each copy, half of a first start's table time.
    std::string bytes;
    if (const std::streamoff length = in.tellg(); length > 0) {
        bytes.reserve(static_cast<std::size_t>(length));
        PrefaultPages(bytes.data(), static_cast<std::size_t>(length));
        bytes.resize(static_cast<std::size_t>(length));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(length));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // Whatever the file holds beyond the length taken (it grew, or it tells none).
    in.clear();
    bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

std::shared_ptr<Asset> Make(std::string_view path, std::string& error) {
    auto file = Resources::Resolve(path);
    if (!file) {
        error = "no resource at \"" + std::string(path) + "\"";
        return nullptr;
    }
    auto contents = ReadFile(*file);
    if (!contents) {
        error = "cannot read " + file->string();
        return nullptr;
    }
    std::error_code ec;
    std::string relative = fs::relative(*file, Paths::ResourceRoot(), ec).generic_string();
    if (ec)
        relative = file->generic_string();
    std::string extension = file->extension().string();
    for (const auto& [kind, loader] : State().kinds)
        if (kind == extension) {
            auto asset = loader(std::string(path), relative, std::move(*contents), error);
            if (!asset)
                Log::Error("resource " + relative + ": " + error);
            return asset;
        }
    return std::make_shared<TextAsset>(std::string(path), relative, std::move(*contents));
}

std::shared_ptr<Asset> LoadCached(std::string_view path, std::string& error) {
    auto& cache = State().cache;
    auto it = cache.find(path);
    if (it != cache.end())
        return it->second;
    auto asset = Make(path, error);
    if (asset)
        cache.emplace(std::string(path), asset);
    return asset;
}

}  // namespace

std::optional<fs::path> Resources::Resolve(std::string_view path) {
    if (path.empty())
        return std::nullopt;
    if (!Safe(path)) {
        Log::Error("resource path \"" + std::string(path) +
                   "\" is refused: it would leave the resource folder");
        return std::nullopt;
    }
    std::error_code ec;
    fs::path full = Paths::ResourceRoot() / fs::path(path);
    if (fs::is_regular_file(full, ec))
        return full;
    fs::path folder = full.parent_path();
    std::string name = full.filename().string();
    // A file of a known kind, asked for in the kinds' order, is the one a look through the folder
    // would choose: found without reading a folder of a few hundred files a time.
    if (!name.empty())
        for (const auto& [kind, loader] : State().kinds) {
            fs::path candidate = folder / (name + kind);
            if (fs::is_regular_file(candidate, ec) && candidate.stem().string() == name)
                return candidate;
        }
    std::optional<fs::path> best;
    int bestRank = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& candidate = it->path();
        if (candidate.stem().string() != name || !it->is_regular_file(ec))
            continue;
        int rank = KindRank(candidate.extension().string());
        if (!best || rank < bestRank || (rank == bestRank && candidate.filename() < best->filename())) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Resolve(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<BulkBytes> Resources::LoadBulk(std::string_view path) {
    auto file = Resolve(path);
    return file ? ReadBulk(*file) : std::nullopt;
}

std::optional<BulkBytes> Resources::LoadBulkExact(std::string_view path) {
    if (!Safe(path))
        return std::nullopt;
    std::error_code ec;
    const fs::path full = Paths::ResourceRoot() / fs::path(path);
    return fs::is_regular_file(full, ec) ? ReadBulk(full) : std::nullopt;
}

void Resources::ReadAhead(std::vector<std::string> paths) {
    // One hint at a time: joined before the next, and at exit.
    struct Hints {
        std::thread thread;
        // At exit the hints not given yet are left: nothing will read those files now.
        std::atomic<bool> stop{false};
        ~Hints() {
            stop = true;
            if (thread.joinable())
                thread.join();
        }
    };
    static Hints hints;
    if (hints.thread.joinable())
        hints.thread.join();
    // On one processor the hints take turns with the loads they are meant to help, and a warm
    // start (its files all in memory) gets nothing for them: there they are given only when the
    // first file has to come from disk.
    if (OneProcessorOnly() && !paths.empty() && Safe(paths.front()) &&
        InMemory((Paths::ResourceRoot() / paths.front()).c_str()))
        return;
    // The paths are checked and joined to the root on the thread: on the main thread that cost as
    // much as a tenth of a warm start's frames.
    try {
        hints.thread = std::thread(
            [paths = std::move(paths), root = Paths::ResourceRoot().native(), stop = &hints.stop] {
                // On one processor they wait for a moment when nothing else runs, as while a cold
                // start waits for its first file.
                if (OneProcessorOnly()) {
                    sched_param idle{};
                    ::sched_setscheduler(0, SCHED_IDLE, &idle);
                }
                std::string file = root;
                if (!file.empty() && file.back() != '/')
                    file += '/';
                const std::size_t rootLength = file.size();
                for (const std::string& path : paths) {
                    if (stop->load(std::memory_order_relaxed))
                        return;
                    if (!Safe(path))
                        continue;
                    file.resize(rootLength);
                    file += path;
                    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
                    if (fd < 0)
                        continue;
                    ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
                    ::close(fd);
                }
            });
    } catch (const std::system_error&) {
        // No thread to be had: the files are read as they are asked for.
    }
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto text = LoadText(path);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    std::string error;
    return LoadCached(path, error);
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view path) {
    if (path.empty() || !Safe(path)) {
        if (!path.empty())
            Resolve(path);  // logs the refusal
        return nullptr;
    }
    auto& s = State();
    auto request = std::make_shared<AssetRequest>(std::string(path));
    auto planIt = s.plans.find(path);
    LoadPlan plan = planIt == s.plans.end() ? s.defaultPlan : planIt->second;
    if (plan.frames == 0) {
        std::string error = "load failed";
        auto asset = plan.fail ? nullptr : LoadCached(path, error);
        request->Finish(asset, asset ? std::string() : error);
        return request;
    }
    std::int64_t now = Time::frameCount();
    s.pending.push_back({request, now, plan.frames < 0 ? -1 : now + plan.frames, plan.fail});
    return request;
}

void Resources::BeginFrame() {
    auto& s = State();
    if (s.pending.empty())
        return;
    const std::int64_t frame = Time::frameCount();
    // Completing a load can start another (a kind loader reading a second file); take the list.
    std::vector<Pending> pending = std::move(s.pending);
    s.pending.clear();
    for (auto& p : pending) {
        if (p.dueFrame < 0 || frame < p.dueFrame) {
            if (p.dueFrame > p.askedFrame)
                p.request->SetProgress(0.9f * static_cast<float>(frame - p.askedFrame) /
                                       static_cast<float>(p.dueFrame - p.askedFrame));
            s.pending.push_back(std::move(p));
            continue;
        }
        std::string error = "load failed";
        auto asset = p.fail ? nullptr : LoadCached(p.request->path(), error);
        p.request->Finish(asset, asset ? std::string() : error);
    }
}

void Resources::FinishLoad(std::string_view path, bool success) {
    for (auto& p : State().pending)
        if (p.dueFrame < 0 && p.request->path() == path) {
            p.dueFrame = Time::frameCount() + 1;
            p.fail = !success;
        }
}

std::size_t Resources::PendingLoads() {
    return State().pending.size();
}

std::size_t Resources::UnloadUnused() {
    auto& cache = State().cache;
    std::size_t dropped = 0;
    // Dropping one asset can release another it held (a prefab copy's asset); repeat until still.
    for (bool again = true; again;) {
        again = false;
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAsync() {
    UnloadUnused();
    auto done = std::make_shared<AsyncOperation>();
    done->Complete();
    return done;
}

bool Resources::IsLoaded(std::string_view path) {
    return State().cache.contains(path);
}

long Resources::ReferenceCount(std::string_view path) {
    auto& cache = State().cache;
    auto it = cache.find(path);
    return it == cache.end() ? -1 : it->second.use_count() - 1;
}

std::vector<std::string> Resources::LoadedPaths() {
    std::vector<std::string> out;
    for (const auto& [path, asset] : State().cache)
        out.push_back(path);
    return out;
}

void Resources::SetDefaultLoadPlan(LoadPlan plan) {
    State().defaultPlan = plan;
}

void Resources::SetLoadPlan(std::string path, LoadPlan plan) {
    State().plans[std::move(path)] = plan;
}

void Resources::RegisterKind(std::string extension, KindLoader loader) {
    auto& kinds = State().kinds;
    for (auto& [kind, existing] : kinds)
        if (kind == extension) {
            existing = std::move(loader);
            return;
        }
    kinds.emplace_back(std::move(extension), std::move(loader));
}

void Resources::Reset() {
    auto& s = State();
    s.pending.clear();
    s.plans.clear();
    s.defaultPlan = {};
    s.cache.clear();
}

}  // namespace Engine
