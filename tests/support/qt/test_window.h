#pragma once

#include "app/celvo_app.h"
#include "doc/celvo_doc.h"
#include "memory_settings_store.h"
#include "model/crossword_file.h"
#include "qt_bytes.h"
#include "qt_paths.h"
#include "scripted_prompter.h"
#include "stored_options.h"
#include "temp_dir.h"
#include "view/main_frame.h"

#include <QAction>

#include <optional>
#include <string>

namespace celvo {

// The whole window over a scripted prompter and settings kept in memory, shown offscreen, with
// window fitting off so nothing moves.
struct TestWindow {
    TestWindow() {
        settings.values[QStringLiteral("Options")] =
            OptionBytes(OPTION_THIN_STRIKE | OPTION_FILL_AT_ONCE);
        app.emplace(prompter, settings);
        app->InitInstance({});
        Frame().show();
    }
    CMainFrame& Frame() const { return app->MainFrame(); }
    CCelvoDoc& Doc() const { return app->Document(); }
    QString Title() const { return Frame().windowTitle(); }
    void Trigger(CommandId id) const { Frame().Action(id)->trigger(); }
    // Opens `crossword`, written to `name` in `dir`; false when the window refused it.
    bool Open(const TempDir& dir, CCrossword& crossword,
              const std::string& name = "crossword.nmg") {
        const std::string path = dir.File(name);
        Notice error;
        if (!WriteCrosswordFile(crossword, path, &error))
            return false;
        return app->OpenDocumentFile(Path(path)) != nullptr;
    }

    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::optional<CCelvoApp> app;
};

} // namespace celvo
