// The .nmg file of the crossword model, as one of the formats: it keeps the crossword exactly,
// solving marks included, and nothing beside it.

#include "formats/format_text.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"

#include <array>

namespace celvo {

namespace {

class CNmgFormat : public CNamedPuzzleFormat {
public:
    CNmgFormat() : CNamedPuzzleFormat("nmg", {"nmg"}, true) {}

    bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext&, Puzzle& puzzle,
              FormatNotice& fault, std::vector<FormatNotice>&) const override {
        const std::array<COLORREF, MAX_COLORS> noColors{};
        auto crossword = std::make_unique<CCrossword>(1, 1, 0, 0, 2, noColors.data());
        if (!ParseCrosswordImage(bytes, *crossword)) {
            fault = Fault(FormatNoticeKind::NotCrossword);
            return false;
        }
        puzzle.crossword = std::move(crossword);
        puzzle.info = {};
        puzzle.cellsArePicture = false;
        return true;
    }

    WritePlan Plan(const CCrossword&, const PuzzleInfo& info, CellMeaning) const override {
        WritePlan plan;
        if (!info.IsEmpty())
            plan.dropped.push_back(FormatLoss::Details);
        if (!info.kept.format.empty() || !info.kept.unkept.empty())
            plan.dropped.push_back(FormatLoss::FileParts);
        return plan;
    }

    std::vector<std::uint8_t> Write(const CCrossword& crossword, const PuzzleInfo&,
                                    CellMeaning) const override {
        return SerializeCrossword(crossword);
    }
};

} // namespace

const IPuzzleFormat& NmgFormat() {
    static const CNmgFormat format;
    return format;
}

} // namespace celvo
