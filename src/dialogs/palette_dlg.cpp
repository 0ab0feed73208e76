#include "dialogs/palette_dlg.h"

#include "messages/window_tr.h"
#include "palette/color_swatch.h"
#include "platform/stored_settings.h"
#include "widgets/dialog_buttons.h"
#include "widgets/number_field.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace celvo {

namespace {

constexpr int MIN_COUNT = 2;

} // namespace

CPaletteDlg::CPaletteDlg(AppState& app, QWidget* parent) : QDialog(parent), m_app(app) {
    const DefaultPalette palette = ReadDefaultPalette(app.m_settings);
    m_count = palette.count;
    m_colors = palette.colors;
    BuildControls();
}

CPaletteDlg::CPaletteDlg(AppState& app, std::uint8_t count, const COLORREF* colors, QWidget* parent)
    : QDialog(parent), m_app(app) {
    m_count = count;
    for (int i = 0; i < count && i < MAX_COLORS; ++i)
        m_colors[i] = colors[i];
    BuildControls();
}

void CPaletteDlg::BuildControls() {
    setWindowTitle(Celvo::tr("Настройка палитры"));
    for (int i = 0; i < MAX_COLORS; ++i)
        RebuildSwatch(i);

    m_countEdit = new NumberField(MIN_COUNT, MAX_COLORS, this);
    m_countEdit->setValue(m_count);
    auto* countLabel = new QLabel(Celvo::tr("Количество цветов:"), this);
    countLabel->setBuddy(m_countEdit);
    auto* backgroundLabel = new QLabel(Celvo::tr("Цвет фона:"), this);

    for (int i = 0; i < MAX_COLORS; ++i) {
        auto* button = new QPushButton(this);
        button->setIconSize(QSize(SWATCH_WIDTH, SWATCH_HEIGHT));
        button->setAutoDefault(false);
        button->setObjectName(QStringLiteral("color%1").arg(i));
        connect(button, &QPushButton::clicked, this, [this, i] { OnColorButton(i); });
        m_colorButtons[i] = button;
    }

    // Left: the count above the background colour; right: colours 1..15 in three rows of five.
    auto* left = new QVBoxLayout;
    left->addWidget(countLabel);
    auto* countRow = new QHBoxLayout;
    countRow->addSpacing(12);
    countRow->addWidget(m_countEdit);
    countRow->addStretch();
    left->addLayout(countRow);
    left->addStretch();
    left->addWidget(backgroundLabel, 0, Qt::AlignHCenter);
    left->addWidget(m_colorButtons[0], 0, Qt::AlignHCenter);

    auto* colors = new QGridLayout;
    colors->setHorizontalSpacing(12);
    colors->setVerticalSpacing(12);
    for (int i = 1; i < MAX_COLORS; ++i)
        colors->addWidget(m_colorButtons[i], (i - 1) / 5, (i - 1) % 5);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(16);
    top->addLayout(colors);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);

    // The order of the controls in the dialog: count, colours 0..15, Save, OK, Cancel.
    QWidget* previous = m_countEdit;
    for (QWidget* next : m_colorButtons) {
        setTabOrder(previous, next);
        previous = next;
    }
    const StoreDefaultButtons buttons = AddStoreDefaultRow(*this, *layout, previous);
    m_saveButton = buttons.save;
    m_okButton = buttons.ok;
    m_cancelButton = buttons.cancel;
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_countEdit, &QSpinBox::textChanged, this, [this] { OnCountChange(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { OnSaveDefault(); });
}

void CPaletteDlg::RebuildSwatch(int index) {
    m_swatches[index] = MakeColorSwatch(m_colors[index], m_app.m_swatchBack);
    if (m_colorButtons[index])
        m_colorButtons[index]->setIcon(SwatchPixmap(m_swatches[index], devicePixelRatioF()));
}

void CPaletteDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    OnShowWindow();
}

void CPaletteDlg::OnShowWindow() {
    for (int i = 0; i < MAX_COLORS; ++i) {
        m_colorButtons[i]->setIcon(SwatchPixmap(m_swatches[i], devicePixelRatioF()));
        if (i > 0)
            m_colorButtons[i]->setEnabled(i <= m_count - 1);
    }
}

void CPaletteDlg::OnCountChange() {
    // The first filling of the edit happens before the dialog is shown; showing sets the buttons.
    if (!isVisible())
        return;
    m_count = std::uint8_t(std::clamp(AtoiText(m_countEdit->cleanText()), MIN_COUNT, MAX_COLORS));
    // The background and colour 1 exist in every palette.
    for (int i = 2; i < MAX_COLORS; ++i)
        m_colorButtons[i]->setEnabled(i < m_count);
}

void CPaletteDlg::OnColorButton(int index) {
    const std::optional<COLORREF> color = m_app.m_prompter.ChooseColor(m_colors[index]);
    if (!color)
        return;
    m_colors[index] = *color;
    RebuildSwatch(index);
}

void CPaletteDlg::OnSaveDefault() {
    WriteDefaultPalette(m_app.m_settings, m_count, m_colors);
}

void CPaletteDlg::accept() {
    const std::optional<int> count =
        CheckedNumber(*m_countEdit, MIN_COUNT, MAX_COLORS, m_app.m_prompter);
    if (!count)
        return;
    m_count = std::uint8_t(*count);
    QDialog::accept();
}

} // namespace celvo
