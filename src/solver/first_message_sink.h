#pragma once

#include "model/crossword_types.h"

namespace celvo {

// Keeps the first solver notice instead of showing it: the clue check's fault, for a caller
// that shows it its own way.
class CFirstMessageSink : public ISolverMessageSink {
public:
    void ShowSolverMessage(const Notice& notice) override {
        if (m_notice.kind == NoticeKind::None)
            m_notice = notice;
    }
    const Notice& First() const { return m_notice; }

private:
    Notice m_notice;
};

} // namespace celvo
