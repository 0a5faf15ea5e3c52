#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds which of many words occur in a text in one pass over the text, whatever the number of
// words (a trie of the words with fall-back links). Words and texts are bytes: a match is a byte
// for byte substring, case counts, and an empty word is never found.
class WordMatcher {
public:
    // The words are copied; word i is reported as i.
    void Build(const std::vector<std::string_view>& words);
    void Clear();

    bool empty() const { return m_words == 0; }
    // Changes with every Build or Clear of any matcher: what a caller worked out from the words
    // is stale once it differs.
    std::uint64_t generation() const { return m_generation; }
    std::size_t size() const { return m_words; }

    // Whether any word occurs in the text.
    bool AnyIn(std::string_view text) const;
    // Every word that occurs in the text, each once, in ascending order of its index.
    void WordsIn(std::string_view text, std::vector<std::uint32_t>& out) const;

private:
    static constexpr std::uint32_t kNoWord = 0xFFFFFFFFu;
    struct Node {
        // Edges of the node: m_edgeBytes / m_edgeTargets [firstEdge, firstEdge + edgeCount).
        std::uint32_t firstEdge = 0;
        std::uint32_t edgeCount = 0;
        std::uint32_t fail = 0;
        // The word that ends here, or kNoWord.
        std::uint32_t word = kNoWord;
        // The nearest node down the fall-back links (itself included) where a word ends, or 0.
        std::uint32_t output = 0;
    };

    std::uint32_t Step(std::uint32_t node, unsigned char byte) const;
    std::uint32_t Child(std::uint32_t node, unsigned char byte) const;

    std::vector<Node> m_nodes;
    std::vector<unsigned char> m_edgeBytes;
    std::vector<std::uint32_t> m_edgeTargets;
    // Words of the same text share a node: the next word of the node's text, or kNoWord.
    std::vector<std::uint32_t> m_sameText;
    // The root's moves for every byte, resolved: most steps of a search start there.
    std::uint32_t m_root[256] = {};
    std::size_t m_words = 0;
    std::uint64_t m_generation = 0;
};
