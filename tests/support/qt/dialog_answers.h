#pragma once

#include "scripted_prompter.h"

namespace celvo {

// Scripted answers for the document's dialogs.

// The parameters dialog (New, Change size) filled with these values and confirmed.
void AnswerParams(ScriptedPrompter& prompter, int cols, int rows, int left, int top);
// The palette dialog (New, Palette) with `count` colours, confirmed.
void AnswerPaletteCount(ScriptedPrompter& prompter, int count);

} // namespace celvo
