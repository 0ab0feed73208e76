// File > "Импорт изображения...": any picture Qt reads becomes a crossword with its clues.

#include "commands/exchange_commands.h"

#include "bmp/bmp_file.h"
#include "commands/user_palette.h"
#include "dialogs/picture_import_dlg.h"
#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "picture/picture_decoder.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace celvo {

namespace {

// Every format this Qt reads, as one filter, then all files.
QString PictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return Celvo::tr("Изображения (%1);;").arg(patterns.join(QLatin1Char(' '))) +
           UiText(ALL_FILES_FILTER);
}

// The picture in `bytes` as samples, or the refusal to show. Held to the same memory budget as
// celvo-cli's decoder, from the header's size before anything is decoded: the file, Qt's image
// (its handlers held to the budget too), the samples copied from it and the reduction's share. A
// JPEG past it is read scaled down to the largest size within it instead, so a large photo still
// imports.
std::optional<RgbaPicture> DecodeWithQt(const QByteArray& bytes, QString& refusal) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(int(PICTURE_MEMORY_BUDGET >> 20));
    const QSize size = reader.size();
    const auto needed = [&](const QSize& s) {
        return std::uint64_t(bytes.size()) +
               std::uint64_t(s.width()) * std::uint64_t(s.height()) * 4 +
               DecodedPictureBytes(s.width(), s.height());
    };
    if (size.isValid() && !size.isEmpty()) {
        const std::uint64_t need = needed(size);
        const bool tooLarge = size.width() > PICTURE_MAX_DECODED_SIDE ||
                              size.height() > PICTURE_MAX_DECODED_SIDE ||
                              need > PICTURE_MEMORY_BUDGET;
        // Qt's JPEG handler decodes scaled down in libjpeg itself; the others decode the whole
        // picture before they scale it, so scaling there would save nothing.
        const bool decodesScaled = reader.format() == "jpeg";
        if (tooLarge && !decodesScaled) {
            refusal = NoticeMessage(
                PictureTooLargeNotice(size.width(), size.height(), need, PICTURE_MEMORY_BUDGET));
            return std::nullopt;
        }
        if (tooLarge) {
            QSize scaled = size;
            while (scaled.width() > 1 && scaled.height() > 1 &&
                   (needed(scaled) > PICTURE_MEMORY_BUDGET ||
                    scaled.width() > PICTURE_MAX_DECODED_SIDE ||
                    scaled.height() > PICTURE_MAX_DECODED_SIDE))
                scaled = QSize(std::max(1, scaled.width() * 7 / 8),
                               std::max(1, scaled.height() * 7 / 8));
            reader.setScaledSize(scaled);
        }
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() < 1 || image.height() < 1) {
        refusal = NoticeMessage({NoticeKind::PictureUnreadable});
        return std::nullopt;
    }
    // A handler that gave no size first is held to the budget now.
    if (needed(image.size()) > PICTURE_MEMORY_BUDGET) {
        refusal = NoticeMessage(PictureTooLargeNotice(image.width(), image.height(),
                                                      needed(image.size()), PICTURE_MEMORY_BUDGET));
        return std::nullopt;
    }
    image.convertTo(QImage::Format_RGBA8888);
    RgbaPicture picture{image.width(), image.height(), {}};
    picture.samples.resize(std::size_t(picture.width) * picture.height * 4);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(picture.samples.data() + std::size_t(y) * picture.width * 4,
                    image.constScanLine(y), std::size_t(picture.width) * 4);
    return picture;
}

} // namespace

void CExchangeCommands::OnImportImage() {
    m_doc.HideCaret();
    // Nothing changes until a picture has become a crossword.
    if (!m_doc.SaveModified()) {
        m_doc.PlaceCaret();
        return;
    }
    const CFilePath path = PathFromDialog(
        m_app.m_prompter.GetOpenFileName(UiText(OPEN_DIALOG_TITLE), PictureFilter()));
    if (path.IsEmpty()) {
        m_doc.PlaceCaret();
        return;
    }
    const auto refuse = [this](const QString& text) {
        m_app.m_prompter.ShowMessage(text, PromptButtons::Ok, PromptIcon::Exclamation);
        m_doc.PlaceCaret();
    };
    FileHead head;
    Notice error;
    m_doc.RollBackInterruptedSaveOf(path);
    if (!ReadFileHead(path.LocalPath(), PICTURE_MAX_FILE_BYTES, head, error))
        return refuse(NoticeMessage(error));
    if (head.length > PICTURE_MAX_FILE_BYTES) {
        Notice tooLarge{NoticeKind::PictureFileTooLarge};
        tooLarge.number = int(PICTURE_MAX_FILE_BYTES >> 20);
        return refuse(NoticeMessage(tooLarge));
    }

    // A 16-colour BMP keeps the exact meaning of its palette, as File > Import reads it.
    if (const BmpDecoded bmp = DecodeBmp(head.bytes, head.length); bmp.picture) {
        m_doc.InstallCrossword(
            BuildImportedCrossword(*bmp.picture, UserDefaultPalette(m_app.m_settings)), false,
            CFilePath());
        // A picture of nothing but background has no clues: the user draws first.
        if (m_doc.Crossword()->m_nLeftDepth == 0)
            m_doc.OnStartEditing();
        return;
    }
    QString refusal;
    // A large photo takes a moment to decode.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt reads the file's bytes where they are, without a copy.
    const std::optional<RgbaPicture> picture =
        DecodeWithQt(QByteArray::fromRawData(reinterpret_cast<const char*>(head.bytes.data()),
                                             qsizetype(head.bytes.size())),
                     refusal);
    QGuiApplication::restoreOverrideCursor();
    if (!picture)
        return refuse(refusal);
    CPictureImportDlg dialog(*picture, m_frame.Window());
    if (m_app.m_prompter.RunDialog(dialog) != QDialog::Accepted) {
        m_doc.PlaceCaret();
        return;
    }
    m_doc.InstallCrossword(
        BuildImportedCrossword(dialog.Result(), UserDefaultPalette(m_app.m_settings)), false,
        CFilePath());
    // As after Open: no clues (all background), or a run longer than a clue can count (127),
    // which fails the clue check, leaves the crossword in the editor.
    m_doc.EditUnlessSolvable();
}

} // namespace celvo
