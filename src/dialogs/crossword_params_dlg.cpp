#include "dialogs/crossword_params_dlg.h"

#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "model/crossword.h"
#include "platform/stored_settings.h"
#include "platform/ui_text.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_field.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace celvo {

namespace {

constexpr int MAX_BYTE = 255;

} // namespace

CCrosswordParamsDlg::CCrosswordParamsDlg(AppState& app, QWidget* parent)
    : QDialog(parent), m_app(app) {
    const DefaultSize size = ReadDefaultSize(app.m_settings);
    m_nCols = size.cols;
    m_nRows = size.rows;
    m_nLeftDepth = size.leftDepth;
    m_nTopDepth = size.topDepth;
    BuildControls();
}

CCrosswordParamsDlg::CCrosswordParamsDlg(AppState& app, const CCrossword& crossword,
                                         QWidget* parent)
    : QDialog(parent), m_app(app) {
    m_nCols = crossword.m_nCols;
    m_nRows = crossword.m_nRows;
    m_nLeftDepth = crossword.m_nLeftDepth;
    m_nTopDepth = crossword.m_nTopDepth;
    BuildControls();
}

void CCrosswordParamsDlg::BuildControls() {
    setWindowTitle(Celvo::tr("Создание кроссворда"));

    m_rowsEdit = new NumberField(1, MAX_BYTE, this);
    m_colsEdit = new NumberField(1, MAX_BYTE, this);
    m_topDepthEdit = new NumberField(0, MAX_BYTE, this);
    m_leftDepthEdit = new NumberField(0, MAX_BYTE, this);
    m_rowsEdit->setValue(m_nRows);
    m_colsEdit->setValue(m_nCols);
    m_topDepthEdit->setValue(m_nTopDepth);
    m_leftDepthEdit->setValue(m_nLeftDepth);

    auto makeGroup = [this](const QString& title, NumberField* vertical, NumberField* horizontal) {
        auto* group = new QGroupBox(title, this);
        auto* form = new QFormLayout(group);
        form->addRow(Celvo::tr("по вертикали:"), vertical);
        form->addRow(Celvo::tr("по горизонтали:"), horizontal);
        return group;
    };
    QGroupBox* sizeGroup = makeGroup(Celvo::tr("Размеры кроссворда"), m_rowsEdit, m_colsEdit);
    QGroupBox* depthGroup =
        makeGroup(Celvo::tr("Количество чисел"), m_topDepthEdit, m_leftDepthEdit);

    auto* heading = new QLabel(Celvo::tr("Параметры кроссворда"), this);
    heading->setAlignment(Qt::AlignHCenter);

    auto* groups = new QHBoxLayout;
    groups->addWidget(sizeGroup);
    groups->addWidget(depthGroup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(groups);
    setTabOrder(m_rowsEdit, m_colsEdit);
    setTabOrder(m_colsEdit, m_topDepthEdit);
    setTabOrder(m_topDepthEdit, m_leftDepthEdit);
    const StoreDefaultButtons buttons = AddStoreDefaultRow(*this, *layout, m_leftDepthEdit);
    m_saveButton = buttons.save;
    m_okButton = buttons.ok;
    m_cancelButton = buttons.cancel;
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_rowsEdit->setFocus();

    connect(m_saveButton, &QPushButton::clicked, this, [this] { OnSaveDefault(); });
}

bool CCrosswordParamsDlg::ExchangeAndCheck() {
    IPrompter& prompter = m_app.m_prompter;
    const std::optional<int> cols = CheckedNumber(*m_colsEdit, 1, MAX_BYTE, prompter);
    if (!cols)
        return false;
    const std::optional<int> rows = CheckedNumber(*m_rowsEdit, 1, MAX_BYTE, prompter);
    if (!rows)
        return false;
    const std::optional<int> left = CheckedNumber(*m_leftDepthEdit, 0, MAX_BYTE, prompter);
    if (!left)
        return false;
    const std::optional<int> top = CheckedNumber(*m_topDepthEdit, 0, MAX_BYTE, prompter);
    if (!top)
        return false;
    m_nCols = std::uint8_t(*cols);
    m_nRows = std::uint8_t(*rows);
    m_nLeftDepth = std::uint8_t(*left);
    m_nTopDepth = std::uint8_t(*top);
    return true;
}

void CCrosswordParamsDlg::accept() {
    if (!ExchangeAndCheck())
        return;
    if ((m_nLeftDepth == 0) != (m_nTopDepth == 0)) {
        m_app.m_prompter.ShowMessage(UiText(DEPTH_RULE_MESSAGE), PromptButtons::Ok,
                                     PromptIcon::Exclamation);
        return;
    }
    QDialog::accept();
}

void CCrosswordParamsDlg::OnSaveDefault() {
    if (!ExchangeAndCheck())
        return;
    // The stored default may break the depth rule; OK refuses it when it is used.
    const DefaultSize size{m_nCols, m_nRows, m_nLeftDepth, m_nTopDepth};
    WriteDefaultSize(m_app.m_settings, size);
}

} // namespace celvo
