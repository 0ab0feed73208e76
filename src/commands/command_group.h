#pragma once

#include "doc/celvo_doc.h"
#include "doc/doc_frame.h"
#include "platform/app_state.h"

namespace celvo {

// What every group of commands works with: the document it changes, the main window that parents
// its dialogs and keeps the caret, and the application's shared state (prompter, settings,
// options). The groups hold references; the application owns them beside the window, so they
// live exactly as long as both.
class CCommandGroup {
public:
    CCommandGroup(CCelvoDoc& doc, IDocFrame& frame, AppState& app)
        : m_doc(doc), m_frame(frame), m_app(app) {}
    CCommandGroup(const CCommandGroup&) = delete;
    CCommandGroup& operator=(const CCommandGroup&) = delete;

protected:
    CCelvoDoc& m_doc;
    IDocFrame& m_frame;
    AppState& m_app;
};

} // namespace celvo
