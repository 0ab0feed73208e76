#include "dialogs/picture_import_dlg.h"

#include "messages/window_tr.h"
#include "platform/qt_colors.h"
#include "widgets/dialog_buttons.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace celvo {

namespace {

// The preview's room, in screen pixels; the cells are magnified by a whole number to fill it.
constexpr int PREVIEW_SIDE = 320;
constexpr int PREVIEW_DELAY_MS = 150;

QImage CellsImage(const BmpPicture& picture) {
    QImage image(picture.nCols, picture.nRows, QImage::Format_RGB32);
    for (int y = 0; y < picture.nRows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.nCols; ++x)
            line[x] = ToImagePixel(picture.colors[picture.cells[y][x]]);
    }
    return image;
}

QString ColorCountText(int count) {
    return count > MAX_COLORS ? Celvo::tr("больше 16") : QString::number(count);
}

QSpinBox* MakeSpinBox(int lo, int hi, int value, const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(lo, hi);
    box->setValue(value);
    box->setObjectName(QString::fromLatin1(name));
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

CPictureImportDlg::CPictureImportDlg(const RgbaPicture& picture, QWidget* parent)
    : QDialog(parent), m_picture(picture), m_facts(InspectPicture(picture)) {
    setWindowTitle(Celvo::tr("Импорт изображения"));
    const PictureImportChoice defaults = DefaultImportChoice(m_facts);

    auto* about =
        new QLabel(Celvo::tr("Рисунок: %1 × %2 точек, цветов: %3.\nФон: %4.")
                       .arg(picture.width)
                       .arg(picture.height)
                       .arg(ColorCountText(m_facts.colorCount))
                       .arg(m_facts.transparentBackground ? Celvo::tr("прозрачные точки")
                                                          : Celvo::tr("самый частый цвет края")),
                   this);
    m_width = MakeSpinBox(1, PICTURE_MAX_SIDE, defaults.size.width, "width", this);
    m_height = MakeSpinBox(1, PICTURE_MAX_SIDE, defaults.size.height, "height", this);
    m_colors = MakeSpinBox(PICTURE_MIN_COLORS, MAX_COLORS, defaults.colors, "colors", this);
    auto* form = new QFormLayout;
    form->addRow(Celvo::tr("&Ширина:"), m_width);
    form->addRow(Celvo::tr("&Высота:"), m_height);
    form->addRow(Celvo::tr("&Цветов вместе с фоном:"), m_colors);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(PREVIEW_SIDE, PREVIEW_SIDE);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));

    QPushButton* ok = MakeOkButton(this);
    QPushButton* cancel = MakeCancelButton(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* controls = new QVBoxLayout;
    controls->addWidget(about);
    controls->addLayout(form);
    controls->addStretch();
    controls->addWidget(m_summary);
    auto* body = new QHBoxLayout;
    body->addLayout(controls);
    body->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(PREVIEW_DELAY_MS);
    connect(m_timer, &QTimer::timeout, this, &CPictureImportDlg::UpdatePreview);
    connect(m_width, &QSpinBox::valueChanged, this, &CPictureImportDlg::WidthEdited);
    connect(m_height, &QSpinBox::valueChanged, this, &CPictureImportDlg::HeightEdited);
    connect(m_colors, &QSpinBox::valueChanged, this, &CPictureImportDlg::Schedule);
    UpdatePreview();
}

PictureImportChoice CPictureImportDlg::Choice() const {
    return {{m_width->value(), m_height->value()}, m_colors->value()};
}

const BmpPicture& CPictureImportDlg::Result() {
    if (m_stale)
        UpdatePreview();
    return m_result;
}

void CPictureImportDlg::WidthEdited(int width) {
    SetSize(FitInside(m_picture.width, m_picture.height, width, PICTURE_MAX_SIDE));
}

void CPictureImportDlg::HeightEdited(int height) {
    SetSize(FitInside(m_picture.width, m_picture.height, PICTURE_MAX_SIDE, height));
}

void CPictureImportDlg::SetSize(const PictureSize& size) {
    const QSignalBlocker blockWidth(m_width), blockHeight(m_height);
    m_width->setValue(size.width);
    m_height->setValue(size.height);
    Schedule();
}

void CPictureImportDlg::Schedule() {
    m_stale = true;
    m_timer->start();
}

void CPictureImportDlg::UpdatePreview() {
    m_timer->stop();
    m_result = ReducePicture(m_picture, m_facts, Choice());
    m_stale = false;
    const int scale = std::max(1, PREVIEW_SIDE / std::max<int>(m_result.nCols, m_result.nRows));
    m_preview->setPixmap(QPixmap::fromImage(
        CellsImage(m_result).scaled(m_result.nCols * scale, m_result.nRows * scale,
                                    Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_summary->setText(Celvo::tr("Кроссворд: %1 × %2 клеток, цветов: %3.")
                           .arg(m_result.nCols)
                           .arg(m_result.nRows)
                           .arg(std::max<int>(m_result.nColors, 2)));
}

} // namespace celvo
