#pragma once

#include "model/crossword.h"
#include "model/crossword_layout.h"
#include "model/rgb_image.h"
#include "view/view_input.h"

#include <memory>
#include <optional>

namespace celvo {

// The view's editing host over plain memory: a document's crossword, mode and caret, the
// application's colour and options, the picture the input draws into and a copy of what has
// reached the "screen" (only the rectangles reported as changed are copied there).
class MemoryViewHost : public IViewInputHost {
public:
    explicit MemoryViewHost(std::unique_ptr<CCrossword> crossword);

    const CCrossword* Crossword() override { return crossword.get(); }
    bool IsEditMode() const override { return editMode; }
    void WriteCellRect(int left, int top, int right, int bottom, std::uint8_t value) override;
    void WriteCells(std::span<const GridCell> cells, std::uint8_t value) override;
    void WriteClue(bool isTop, int line, int slot, ClueEntry entry) override;
    void ClearBlankFlag() override { crossword->m_bBlank = 0; }
    void GetCaretItem(Area& area, std::uint8_t& x, std::uint8_t& y) const override;
    void SetCaretItem(Area area, std::uint8_t x, std::uint8_t y) override;
    void MarkModified(bool changed) override { modified = modified || changed; }
    void PlaceCaret() override { ++placeCaretCalls; }
    void HideCaret() override {}
    std::uint8_t CurrentColor() const override { return color; }
    bool DrawLines() const override { return drawLines; }
    bool FillAtOnce() const override { return fillAtOnce; }
    bool ThinStrike() const override { return true; }
    IPixelSink& Pixels() override { return picture; }
    void ShowChanged(std::span<const PixelRect> rects) override;
    void ShowFocusRect(const PixelRect* rect) override;

    // The whole crossword painted afresh from its stored values.
    RgbImage FreshPicture() const;

    std::unique_ptr<CCrossword> crossword;
    bool editMode = false;
    Area caretArea = AREA_NONE;
    std::uint8_t caretX = 0;
    std::uint8_t caretY = 0;
    bool modified = false;
    int placeCaretCalls = 0;
    std::uint8_t color = 1;
    bool drawLines = false;
    bool fillAtOnce = true;
    RgbImage picture;
    RgbImage screen;
    std::optional<PixelRect> focusRect;
};

} // namespace celvo
