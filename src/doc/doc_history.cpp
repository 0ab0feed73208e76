// Edit > Undo and Redo: the document's steps.

#include "doc/celvo_doc.h"

#include "messages/window_tr.h"

namespace celvo {

namespace {

bool SameShape(const CCrossword& a, const CCrossword& b) {
    return a.m_nCols == b.m_nCols && a.m_nRows == b.m_nRows && a.m_nLeftDepth == b.m_nLeftDepth &&
           a.m_nTopDepth == b.m_nTopDepth;
}

bool SamePalette(const CCrossword& a, const CCrossword& b) {
    return a.m_nColors == b.m_nColors && a.m_colors == b.m_colors;
}

} // namespace

void CCelvoDoc::ResetHistory() {
    m_history.Clear();
    m_pStepBase = m_pCrossword ? CopyForHistory(*m_pCrossword) : nullptr;
    m_bStepBaseEditMode = m_bEditMode;
    emit historyChanged();
}

void CCelvoDoc::EndStep(const QString& name) {
    if (!m_pCrossword || !m_pStepBase || IsSearching())
        return;
    if (!m_history.Record(name.toStdString(), *m_pStepBase, m_bStepBaseEditMode, *m_pCrossword,
                          m_bEditMode))
        return;
    m_pStepBase = CopyForHistory(*m_pCrossword);
    m_bStepBaseEditMode = m_bEditMode;
    emit historyChanged();
}

QString CCelvoDoc::UndoName() const {
    const std::string_view name = m_history.UndoName();
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString CCelvoDoc::RedoName() const {
    const std::string_view name = m_history.RedoName();
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void CCelvoDoc::OnUndo() {
    StepHistory(true);
}

void CCelvoDoc::OnRedo() {
    StepHistory(false);
}

void CCelvoDoc::StepHistory(bool back) {
    if (!m_pCrossword || IsSearching())
        return;
    // A change not closed yet is the newest step.
    EndStep(Celvo::tr("изменение"));
    const std::unique_ptr<CCrossword> before = CopyForHistory(*m_pCrossword);
    const bool editBefore = m_bEditMode;
    const UndoEffect effect = back ? m_history.Undo(m_pCrossword, m_bEditMode)
                                   : m_history.Redo(m_pCrossword, m_bEditMode);
    if (effect == UndoEffect::None)
        return;
    HideCaret();
    m_pStepBase = CopyForHistory(*m_pCrossword);
    m_bStepBaseEditMode = m_bEditMode;

    // Tell the view and the frame what the step changed, as the command that made it did.
    if (effect == UndoEffect::Replaced && !SameShape(*before, *m_pCrossword)) {
        FitWindow(false);
        emit crosswordResized();
    }
    if (effect == UndoEffect::Replaced && !SamePalette(*before, *m_pCrossword))
        emit paletteChanged();
    // Only what the step changed, so undoing a stroke redraws the stroke's cells alone.
    const StepExtent& extent = m_history.LastExtent();
    if (extent.clues)
        emit cluesChanged(ClueChange::Entries);
    if (extent.cells)
        emit cellsChanged(
            QRect(QPoint(extent.left, extent.top), QPoint(extent.right, extent.bottom)));
    if (m_bEditMode != editBefore)
        emit modeChanged(m_bEditMode);

    SetModifiedFlag(!m_history.IsAtSaved());
    UpdateTitle();
    emit historyChanged();
    PlaceCaret();
}

} // namespace celvo
