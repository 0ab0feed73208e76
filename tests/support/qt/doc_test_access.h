#pragma once

#include "doc/celvo_doc.h"

namespace celvo {

// Test set-up only: the document's crossword to write into directly, as a file could have it,
// with no signal and no modified flag. Commands and the view change it through the document.
struct DocTestAccess {
    static CCrossword& Crossword(CCelvoDoc& doc) { return *doc.m_pCrossword; }
};

inline CCrossword& EditableCrossword(CCelvoDoc& doc) {
    return DocTestAccess::Crossword(doc);
}

} // namespace celvo
