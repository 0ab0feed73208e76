#include "model/clue_hash.h"

#include "model/crossword.h"

namespace celvo {

namespace {

class Fnv1a {
public:
    void Add(std::uint8_t byte) {
        m_hash ^= byte;
        m_hash *= 0x100000001b3ULL;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t CluesHash(const CCrossword& crossword) {
    Fnv1a hash;
    hash.Add(crossword.m_nCols);
    hash.Add(crossword.m_nRows);
    hash.Add(crossword.m_nColors);
    auto addLines = [&hash](const CellGrid<ClueEntry>& clues, int lines, int depth) {
        for (int line = 0; line < lines; ++line) {
            for (int slot = 0; slot < depth; ++slot) {
                const ClueEntry& entry = clues[line][slot];
                if (!entry.IsFilled())
                    continue;
                hash.Add(entry.Length());
                hash.Add(entry.color);
            }
            // Ends the line, so runs cannot slide from one line into the next.
            hash.Add(0);
        }
    };
    addLines(crossword.m_colClues, crossword.m_nCols, crossword.m_nTopDepth);
    addLines(crossword.m_rowClues, crossword.m_nRows, crossword.m_nLeftDepth);
    return hash.Value();
}

} // namespace celvo
