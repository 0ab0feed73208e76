#include "app/celvo_app.h"
#include "crossword_builders.h"
#include "doc/celvo_doc.h"
#include "memory_settings_store.h"
#include "model/crossword_file.h"
#include "scripted_prompter.h"
#include "temp_dir.h"
#include "view/celvo_view.h"
#include "view/main_frame.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <optional>
#include <random>

using namespace celvo;

namespace {

// The real window offscreen with a 255 x 255 crossword (clues of depth 20) open, the view
// scrolled to its start, the stroke mode from `options`, the view at `zoom`.
struct StrokeWindow {
    explicit StrokeWindow(const QByteArray& options, int zoom) {
        settings.values[QStringLiteral("Options")] = options;
        settings.values[QStringLiteral("Zoom")] = QByteArray(1, char(zoom));
        app.emplace(prompter, settings);
        app->InitInstance({});
        std::mt19937 rng(255);
        auto cw = FromPicture(RandomPicture(rng, 255, 255, 4, 50), 4, true);
        const std::string path = dir.File("big.nmg");
        Notice error;
        if (!WriteCrosswordFile(*cw, path, &error) || !app->OpenDocumentFile(CFilePath(path)))
            qFatal("cannot open the benchmark crossword");
        app->MainFrame().resize(1200, 900);
        app->MainFrame().show();
        QApplication::processEvents();
    }
    QWidget* Viewport() const { return app->MainFrame().View()->viewport(); }
    // The client point of grid cell (column, row), which must be visible.
    QPoint Cell(int column, int row) const {
        const auto pos = CrosswordLayout(*app->Document().Crossword())
                             .GetItemPos(Item::Cell(column, row))
                             .value_or(PixelPoint{});
        return app->MainFrame().View()->DocumentToClient(QPoint(pos.x + 5, pos.y + 5));
    }
    void Send(QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, Viewport()->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &event);
    }

    TempDir dir;
    MemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::optional<CCelvoApp> app;
};

// One mouse move of a left drag from cell (0, 0): the pointer runs out to the grid's far corner,
// far beyond the window, and back, so the rectangle grows to 255 x 255 cells and shrinks again,
// each move adding or taking away three columns and three rows.
void StrokeMoves(benchmark::State& state, const QByteArray& options, bool paint, int zoom = 1) {
    StrokeWindow window(options, zoom);
    window.Send(QEvent::MouseButtonPress, window.Cell(0, 0), Qt::LeftButton);
    int step = 0, direction = 1;
    for (auto _ : state) {
        step += direction;
        if (step == 85 || step == 0)
            direction = -direction;
        const int cell = std::min(3 * step, 254);
        window.Send(QEvent::MouseMove, window.Cell(cell, cell), Qt::LeftButton);
        if (paint)
            window.Viewport()->repaint();
    }
    window.Send(QEvent::MouseButtonRelease, window.Cell(0, 0), Qt::NoButton);
    // The anchor lies in every rectangle of the drag: the release must have painted it.
    if (window.app->Document().Crossword()->m_cells[0][0] != window.app->m_curColor)
        state.SkipWithError("the drag painted nothing");
}

void RectangleAtOnce(benchmark::State& state) {
    StrokeMoves(state, QByteArray("\1\0\1\1", 4), false);
}
void RectangleAtOnceWithRepaint(benchmark::State& state) {
    StrokeMoves(state, QByteArray("\1\0\1\1", 4), true);
}
void RectangleAtOnceWithRepaintAtZoom4(benchmark::State& state) {
    StrokeMoves(state, QByteArray("\1\0\1\1", 4), true, 4);
}

// Edit > Undo of a Clear of the whole 255 x 255 grid in the window, and Redo, each with the
// picture painted anew as the next repaint needs it; the counter is the memory of the step.
void UndoRedoClearInTheWindow(benchmark::State& state) {
    StrokeWindow window(QByteArray("\1\0\1\1", 4), 1);
    CCelvoDoc& doc = window.app->Document();
    CCelvoView& view = *window.app->MainFrame().View();
    // Every cell painted first, so the Clear changes all of them.
    doc.WriteCells(QRect(0, 0, 255, 255), 1);
    doc.EndStep(QStringLiteral("paint"));
    window.prompter.AnswerMessage(PromptAnswer::Yes);
    doc.OnClearCrossword();
    doc.EndStep(QStringLiteral("clear"));
    if (!doc.CanUndo())
        state.SkipWithError("the Clear made no step");
    for (auto _ : state) {
        doc.OnUndo();
        view.DocumentImage();
        doc.OnRedo();
        view.DocumentImage();
    }
    state.counters["step_bytes"] = double(doc.History().MemoryUsed());
}

// The same for a stroke of 10 x 10 cells: only its cells are drawn again.
void UndoRedoStrokeInTheWindow(benchmark::State& state) {
    StrokeWindow window(QByteArray("\1\0\1\1", 4), 1);
    CCelvoDoc& doc = window.app->Document();
    CCelvoView& view = *window.app->MainFrame().View();
    view.DocumentImage();
    doc.WriteCells(QRect(100, 100, 10, 10), 2);
    doc.EndStep(QStringLiteral("stroke"));
    for (auto _ : state) {
        doc.OnUndo();
        view.DocumentImage();
        doc.OnRedo();
        view.DocumentImage();
    }
}

} // namespace

BENCHMARK(UndoRedoStrokeInTheWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoRedoClearInTheWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectangleAtOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectangleAtOnceWithRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectangleAtOnceWithRepaintAtZoom4)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
