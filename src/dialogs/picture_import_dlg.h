#pragma once

#include "picture/picture_import.h"

#include <QDialog>

class QLabel;
class QSpinBox;
class QTimer;

namespace celvo {

// File > "Импорт изображения...": the size and the colour count of the crossword a picture
// becomes, with the result shown as it will be. Width and height keep the picture's aspect
// (changing one sets the other); the preview follows each change after a short pause, so typing
// a number does not reduce the picture at every digit.
class CPictureImportDlg : public QDialog {
    Q_OBJECT
public:
    // `picture` must outlive the dialog.
    CPictureImportDlg(const RgbaPicture& picture, QWidget* parent = nullptr);

    PictureImportChoice Choice() const;
    // The cells and palette of the current choice (computed now if the preview is behind).
    const BmpPicture& Result();

private:
    void WidthEdited(int width);
    void HeightEdited(int height);
    void SetSize(const PictureSize& size);
    void Schedule();
    void UpdatePreview();

    const RgbaPicture& m_picture;
    PictureFacts m_facts;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QSpinBox* m_colors;
    QLabel* m_preview;
    QLabel* m_summary;
    QTimer* m_timer;
    BmpPicture m_result;
    bool m_stale = true;
};

} // namespace celvo
