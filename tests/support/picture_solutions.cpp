#include "picture_solutions.h"

#include "model/crossword.h"
#include "reference_search.h"
#include "search_recorder.h"

#include <algorithm>

namespace celvo {

std::vector<std::vector<std::string>> FirstTwoOfPicture(const CCrossword& picture) {
    auto puzzle = picture.MakeCopy();
    puzzle->CalcClues();
    std::fill(puzzle->m_cells.Data().begin(), puzzle->m_cells.Data().end(), CELL_EMPTY);
    CSearchRecorder recorder;
    recorder.script = {SolutionAnswer::Next, SolutionAnswer::Stop};
    CReferenceSearch(*puzzle).FindAllSolutions(recorder);
    return recorder.shown;
}

} // namespace celvo
