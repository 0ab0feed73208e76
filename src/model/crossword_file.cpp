#include "model/crossword_file.h"

#include "model/atomic_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace celvo {

namespace {

constexpr char SIGNATURE[5] = {'C', 'E', 'L', 'V', 'O'};

bool IsStorableCell(std::uint8_t v) {
    return v < MAX_COLORS || v == CELL_CROSS;
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

void AppendLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

void AppendClues(std::vector<std::uint8_t>& out, const CellGrid<ClueEntry>& table) {
    for (const ClueEntry& e : table.Data()) {
        out.push_back(e.count);
        out.push_back(e.color);
    }
}

void ReadClues(const std::uint8_t* p, CellGrid<ClueEntry>& table) {
    for (ClueEntry& e : table.Data()) {
        e.count = p[0];
        e.color = p[1];
        p += 2;
    }
}

} // namespace

bool ParseCrosswordImage(const std::vector<std::uint8_t>& bytes, CCrossword& cw) {
    cw.m_bInvalid = 1;
    if (bytes.size() < NMG_HEADER_SIZE)
        return false;
    const std::uint8_t* p = bytes.data();
    if (std::memcmp(p, SIGNATURE, sizeof SIGNATURE) != 0)
        return false;
    const std::uint8_t nColors = p[5];
    if (nColors < 2 || nColors > MAX_COLORS)
        return false;
    const std::uint8_t w = p[70], h = p[71], left = p[72], top = p[73], blank = p[74];
    // A zero dimension is nothing the editor can make, and it would leave no grid to work on.
    if (w == 0 || h == 0)
        return false;
    const std::size_t colTables = 2u * w * top;
    const std::size_t rowTables = 2u * h * left;
    const std::size_t cells = blank == 0 ? std::size_t(w) * h : 0;
    if (bytes.size() < NMG_HEADER_SIZE + colTables + rowTables + cells)
        return false;

    const std::uint8_t* cellBytes = p + NMG_HEADER_SIZE + colTables + rowTables;
    if (!std::all_of(cellBytes, cellBytes + cells, IsStorableCell))
        return false;

    std::memcpy(cw.m_signature.data(), p, sizeof SIGNATURE);
    cw.m_nColors = nColors;
    for (int i = 0; i < MAX_COLORS; ++i)
        cw.m_colors[i] = ReadLe32(p + 6 + 4 * i);
    cw.m_nCols = w;
    cw.m_nRows = h;
    cw.m_nLeftDepth = left;
    cw.m_nTopDepth = top;
    cw.m_bBlank = blank;
    cw.m_colClues = CellGrid<ClueEntry>(w, top);
    cw.m_rowClues = CellGrid<ClueEntry>(h, left);
    cw.m_cells = CellGrid<std::uint8_t>(h, w, CELL_EMPTY);
    ReadClues(p + NMG_HEADER_SIZE, cw.m_colClues);
    ReadClues(p + NMG_HEADER_SIZE + colTables, cw.m_rowClues);
    std::copy(cellBytes, cellBytes + cells, cw.m_cells.Data().begin());
    cw.m_bInvalid = 0;
    return true;
}

std::vector<std::uint8_t> SerializeCrossword(const CCrossword& cw) {
    const auto& cells = cw.m_cells.Data();
    const std::uint8_t blank =
        std::all_of(cells.begin(), cells.end(), [](std::uint8_t v) { return v == CELL_EMPTY; }) ? 1
                                                                                                : 0;
    std::vector<std::uint8_t> out;
    out.reserve(NMG_HEADER_SIZE + 2 * (cw.m_colClues.Data().size() + cw.m_rowClues.Data().size()) +
                cells.size());
    out.insert(out.end(), cw.m_signature.begin(), cw.m_signature.end());
    out.push_back(cw.m_nColors);
    for (COLORREF c : cw.m_colors)
        AppendLe32(out, c);
    out.push_back(cw.m_nCols);
    out.push_back(cw.m_nRows);
    out.push_back(cw.m_nLeftDepth);
    out.push_back(cw.m_nTopDepth);
    out.push_back(blank);
    AppendClues(out, cw.m_colClues);
    AppendClues(out, cw.m_rowClues);
    if (blank == 0)
        out.insert(out.end(), cells.begin(), cells.end());
    return out;
}

bool WriteCrosswordFile(const CCrossword& cw, const std::string& path, Notice* error) {
    return WriteFileAtomically(path, SerializeCrossword(cw), error);
}

namespace {

// The largest crossword a header can announce; the rest of a longer file is never read.
constexpr std::size_t LARGEST_IMAGE = NMG_HEADER_SIZE + 2 * 255 * 255 * 2 + 255 * 255;

LoadOutcome ReadCrossword(const std::string& path, CCrossword& crossword) {
    std::vector<std::uint8_t> bytes;
    Notice error;
    if (!ReadFilePrefix(path, LARGEST_IMAGE, bytes, &error))
        return {LoadStatus::FileError, error};
    if (!ParseCrosswordImage(bytes, crossword))
        return {LoadStatus::BadFormat, {NoticeKind::FileNotCrossword}};
    return {};
}

} // namespace

LoadOutcome LoadCrosswordFile(const std::string& path, std::unique_ptr<CCrossword>& crossword) {
    // A placeholder that the image replaces whole.
    const std::array<COLORREF, MAX_COLORS> noColors{};
    auto loaded = std::make_unique<CCrossword>(1, 1, 0, 0, 2, noColors.data());
    LoadOutcome outcome = ReadCrossword(path, *loaded);
    if (outcome.status == LoadStatus::Ok)
        crossword = std::move(loaded);
    return outcome;
}

CCrossword::CCrossword(const std::string& path) {
    if (ReadCrossword(path, *this).status != LoadStatus::Ok)
        ReleaseTables();
}

} // namespace celvo
