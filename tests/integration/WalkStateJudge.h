#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WalkManifest.h"

// The walk's judge of one page, as WalkRunTest.cpp keeps it, for the walks that reach their
// windows in play (WalkStatesRunTest.cpp): each fault by its key (layout | rule | widget), the page
// it was found on first and its text, in the order found.
namespace walk {

class Judge;

std::string Root(const std::string& layout);
std::string Key(const std::string& layout, const std::string& rule, const std::string& widget);

struct Fault {
    std::string key, page, text;
};

class StateJudge {
public:
    explicit StateJudge(const std::string& screen);
    ~StateJudge();
    void Page(const nlohmann::json& dump, const Window& w, const std::string& page);
    void Complaints(const Window& w, const std::string& page, const std::vector<std::string>& lines);
    std::vector<Fault> Faults() const;

private:
    std::unique_ptr<Judge> m_judge;
};

}  // namespace walk
