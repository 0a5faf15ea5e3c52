#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The local server's frame log of one test (--log FILE): a file beside the client's data folder,
// read back as the frames the server received ("recv") and sent ("send"), in order. The file is
// removed when the test passed and kept, with its path printed, when it failed.
class FrameLogFile {
public:
    struct Frame {
        std::string dir;
        int id = 0;
        nlohmann::json fields;
        long long ms = 0;  // when the server logged it, on its clock
    };

    explicit FrameLogFile(const std::filesystem::path& clientDataDir)
        : m_path(clientDataDir.parent_path() / (clientDataDir.filename().string() + "-frames.jsonl")) {
        std::filesystem::remove(m_path);
    }
    FrameLogFile(const FrameLogFile&) = delete;
    FrameLogFile& operator=(const FrameLogFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The option that makes the server write it.
    std::vector<std::string> ServerArgs() const { return {"--log", m_path.string()}; }

    std::vector<Frame> Frames() const {
        std::vector<Frame> out;
        std::ifstream in(m_path);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || !j.contains("id") || !j.contains("dir"))
                continue;
            out.push_back({j.value("dir", ""), j.value("id", 0), j.value("fields", nlohmann::json::object()),
                           j.value("ms", 0LL)});
        }
        return out;
    }
    // The frames of one direction and id, in order.
    std::vector<nlohmann::json> Of(const std::string& dir, int id) const {
        std::vector<nlohmann::json> out;
        for (const Frame& f : Frames())
            if (f.dir == dir && f.id == id)
                out.push_back(f.fields);
        return out;
    }
    // A whole-number field of a logged frame (64-bit ones are logged as strings); 0 when absent.
    static long long Int(const nlohmann::json& fields, const char* key) {
        const auto it = fields.find(key);
        if (it == fields.end())
            return 0;
        if (it->is_string())
            return std::stoll(it->get<std::string>());
        return it->is_number() ? it->get<long long>() : 0;
    }
    // Removes the file, or keeps it for a look after a failure.
    void Finish(bool failed) const {
        std::error_code ec;
        if (failed)
            std::cerr << "frame log kept: " << m_path << "\n";
        else
            std::filesystem::remove(m_path, ec);
    }

private:
    std::filesystem::path m_path;
};
