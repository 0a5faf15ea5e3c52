#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Text.h"

// A name index searched by typed characters: the first character picks the candidates, every
// further one (in any order) must occur somewhere in the name. Characters are code points.
template <class T>
class FuzzySearching {
public:
    struct NodeT {
        std::string m_name;
        T m_item;
    };

    void AddNode(std::string name, T item) {
        auto node = std::make_shared<NodeT>(NodeT{std::move(name), std::move(item)});
        for (char32_t c : CodePoints(node->m_name))
            m_dic[c].push_back(node);
    }

    void Clear() { m_dic.clear(); }

    // None for an empty text, a text of spaces only, or when no name matches.
    std::optional<std::vector<T>> SearchItem(std::string_view text) const {
        std::u32string typed;
        for (char32_t c : CodePoints(text))
            if (c != U' ')
                typed.push_back(c);
        if (typed.empty())
            return std::nullopt;
        const auto first = m_dic.find(typed[0]);
        if (first == m_dic.end())
            return std::nullopt;
        std::vector<const NodeT*> candidates;
        // A name holding the first character twice is still one candidate.
        for (const auto& node : first->second)
            if (std::find(candidates.begin(), candidates.end(), node.get()) == candidates.end())
                candidates.push_back(node.get());
        for (std::size_t i = 1; i < typed.size(); ++i) {
            std::vector<const NodeT*> kept;
            for (const NodeT* node : candidates)
                if (CodePoints(node->m_name).find(typed[i]) != std::u32string::npos)
                    kept.push_back(node);
            if (kept.empty())
                return std::nullopt;
            candidates = std::move(kept);
        }
        std::vector<T> items;
        for (const NodeT* node : candidates)
            items.push_back(node->m_item);
        return items;
    }

    std::map<char32_t, std::vector<std::shared_ptr<NodeT>>> m_dic;

private:
    static std::u32string CodePoints(std::string_view text) { return Engine::UI::DecodeUtf8(text); }
};
