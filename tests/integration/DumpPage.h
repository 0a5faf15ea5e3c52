#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What a dump the client wrote shows under a path: the labels and sprites of the active widgets.
namespace dump_page {

// The shown labels and sprites of one dump under a prefix; a path that clones share keeps every
// value, in dump order.
struct Page {
    std::multimap<std::string, std::string> label;
    std::multimap<std::string, std::string> sprite;

    std::string Label(const std::string& path) const {
        const auto it = label.find(path);
        return it == label.end() ? "<none>" : it->second;
    }
    std::string Sprite(const std::string& path) const {
        const auto it = sprite.find(path);
        return it == sprite.end() ? "<none>" : it->second;
    }
    std::vector<std::string> Labels(const std::string& path) const {
        std::vector<std::string> out;
        for (auto [it, end] = label.equal_range(path); it != end; ++it)
            out.push_back(it->second);
        return out;
    }
    // Every shown label under a path's start, in dump order.
    std::vector<std::string> LabelsUnder(const std::string& start, const std::string& end = {}) const {
        std::vector<std::string> out;
        for (const auto& [path, text] : label)
            if (path.rfind(start, 0) == 0 && (end.empty() || path.ends_with(end)))
                out.push_back(text);
        return out;
    }
    std::vector<std::string> SpritesUnder(const std::string& start, const std::string& end) const {
        std::vector<std::string> out;
        for (const auto& [path, name] : sprite)
            if (path.rfind(start, 0) == 0 && path.ends_with(end) && !name.empty())
                out.push_back(name);
        return out;
    }
};

inline Page Read(const std::filesystem::path& file, const std::string& prefix) {
    Page page;
    std::ifstream in(file);
    const nlohmann::json tree = nlohmann::json::parse(in, nullptr, false);
    if (tree.is_discarded())
        return page;
    for (const auto& e : tree["objects"]) {
        const std::string path = e.value("path", "");
        if (path.rfind(prefix, 0) != 0 || !e.value("activeInHierarchy", false))
            continue;
        const std::string rest = path.substr(prefix.size());
        if (e.contains("label"))
            page.label.emplace(rest, e.value("label", std::string()));
        if (e.contains("sprite"))
            page.sprite.emplace(rest, e.value("sprite", std::string()));
    }
    return page;
}

}  // namespace dump_page
