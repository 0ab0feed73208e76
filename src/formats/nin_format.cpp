// The .nin text format of Jakub Wilk's nonogram solver (webpbn exports it as "nin"): the first line
// "W H", then H lines with the numbers of the rows, top to bottom, then W lines with those of the
// columns, left to right; numbers separated by spaces, an empty line or "0" for a line without
// runs. Black on white only, clues only; Celvo reads it and does not write it.

#include "formats/format_text.h"
#include "formats/puzzle_content.h"
#include "formats/puzzle_formats.h"

namespace celvo {

namespace {

class CNinFormat : public CNamedPuzzleFormat {
public:
    CNinFormat() : CNamedPuzzleFormat("nin", {"nin"}, false) {}

    bool Read(const std::vector<std::uint8_t>& bytes, const ReadContext& context, Puzzle& puzzle,
              FormatNotice& fault, std::vector<FormatNotice>&) const override {
        using Kind = FormatNoticeKind;
        auto fail = [&](int line, FormatNotice what) {
            fault = LineFault(context, line, std::move(what));
            return false;
        };
        std::vector<TextLine> lines;
        int badLine = 0;
        if (!SplitTextLines(bytes, lines, badLine))
            return fail(badLine, Fault(Kind::NotUtf8));
        std::size_t at = 0;
        while (at < lines.size() && TrimSpaces(lines[at].text).empty())
            ++at;
        if (at == lines.size())
            return fail(1, Fault(Kind::NinEmpty));
        const std::vector<std::string_view> size = SplitWords(TrimSpaces(lines[at].text));
        const int sizeLine = lines[at].number;
        if (size.size() != 2)
            return fail(sizeLine, Fault(Kind::NinSizeLine));
        PuzzleContent content;
        for (int k = 0; k < 2; ++k) {
            int& value = k == 0 ? content.width : content.height;
            const NumberStatus status = ParseNumber(size[k], MAX_GRID_SIZE, value);
            if (status == NumberStatus::TooLarge)
                return fail(sizeLine, Fault(Kind::SizeTooLarge, {std::string(size[k])}));
            if (status != NumberStatus::Ok || value == 0)
                return fail(sizeLine, Fault(Kind::NotASize, {std::string(size[k])}));
        }
        ++at;
        content.hasClues = true;
        content.colors = {MakeRgb(255, 255, 255), MakeRgb(0, 0, 0)};
        const std::size_t needed = std::size_t(content.width) + content.height;
        for (std::size_t i = 0; i < needed; ++i, ++at) {
            const bool isRow = i < std::size_t(content.height);
            if (at >= lines.size())
                return fail(
                    lines.back().number + 1,
                    Fault(Kind::NinFileEnded, {std::to_string(content.height),
                                               std::to_string(content.width), std::to_string(i)}));
            const std::vector<std::string_view> words = SplitWords(TrimSpaces(lines[at].text));
            ClueLine line;
            if (!(words.size() == 1 && words[0] == "0")) {
                for (std::string_view word : words) {
                    int length = 0;
                    const NumberStatus status = ParseNumber(word, MAX_RUN_LENGTH, length);
                    if (status == NumberStatus::TooLarge)
                        return fail(lines[at].number, RunTooLong(word));
                    if (status != NumberStatus::Ok || length == 0)
                        return fail(lines[at].number, Fault(Kind::NotARun, {std::string(word)}));
                    if (line.size() == std::size_t(MAX_GRID_SIZE))
                        return fail(lines[at].number, TooManyRuns(line.size() + 1));
                    line.push_back({length, 1});
                }
            }
            (isRow ? content.rows : content.columns).push_back(std::move(line));
        }
        for (; at < lines.size(); ++at)
            if (!TrimSpaces(lines[at].text).empty())
                return fail(lines[at].number, Fault(Kind::NinExtraLine));
        return BuildPuzzleOrFail(content, context, puzzle, fault);
    }

    WritePlan Plan(const CCrossword&, const PuzzleInfo&, CellMeaning) const override {
        return {Fault(FormatNoticeKind::ReadOnlyFormat, {".nin"}), {}};
    }
    std::vector<std::uint8_t> Write(const CCrossword&, const PuzzleInfo&,
                                    CellMeaning) const override {
        return {};
    }
};

} // namespace

const IPuzzleFormat& NinFormat() {
    static const CNinFormat format;
    return format;
}

} // namespace celvo
