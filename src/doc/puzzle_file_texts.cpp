#include "doc/puzzle_file_texts.h"

#include "formats/puzzle_formats.h"
#include "messages/format_texts.h"
#include "messages/window_messages.h"
#include "messages/window_tr.h"
#include "platform/ui_text.h"
#include "res/app_strings.h"

#include <QStringList>

namespace celvo {

namespace {

QString Patterns(const IPuzzleFormat& format) {
    QStringList patterns;
    for (std::string_view extension : format.Extensions())
        patterns << QStringLiteral("*.") +
                        QString::fromUtf8(extension.data(), qsizetype(extension.size()));
    return patterns.join(QLatin1Char(' '));
}

// A format's title in the window's language.
QString Title(const IPuzzleFormat& format) {
    return QString::fromStdString(FormatTitle(format.Key(), WindowLanguage()));
}

} // namespace

QString FormatFilter(const IPuzzleFormat& format) {
    if (&format == &NmgFormat())
        return UiText(CROSSWORD_FILTER_NAME);
    return Title(format) + QStringLiteral(" (") + Patterns(format) + QLatin1Char(')');
}

QString OpenFileFilter() {
    QStringList filters, every;
    for (const IPuzzleFormat* format : PuzzleFormats()) {
        filters << FormatFilter(*format);
        every << Patterns(*format);
    }
    filters << Celvo::tr("Все поддерживаемые (") + every.join(QLatin1Char(' ')) + QLatin1Char(')');
    filters << UiText(ALL_FILES_FILTER);
    return filters.join(QStringLiteral(";;"));
}

QString SaveFileFilter() {
    QStringList filters;
    for (const IPuzzleFormat* format : PuzzleFormats())
        if (format->CanWrite())
            filters << FormatFilter(*format);
    filters << UiText(ALL_FILES_FILTER);
    return filters.join(QStringLiteral(";;"));
}

const IPuzzleFormat* FormatOfFilter(const QString& filter) {
    for (const IPuzzleFormat* format : PuzzleFormats())
        if (FormatFilter(*format) == filter)
            return format;
    return nullptr;
}

namespace {

// What a format writes a crossword without, listed in the window's language.
QString Losses(const std::vector<FormatLoss>& losses, const std::vector<std::string>& parts) {
    return QString::fromStdString(FormatLossList(losses, WindowLanguage(), parts));
}

// " (без: ...)" when the .nmg file leaves something out.
QString NmgLosses(const std::vector<FormatLoss>& droppedByNmg,
                  const std::vector<std::string>& parts) {
    if (droppedByNmg.empty())
        return {};
    return Celvo::tr(" (без: %1)").arg(Losses(droppedByNmg, parts));
}

} // namespace

QString KeepFormatQuestion(const QString& fileName, const IPuzzleFormat& format,
                           const std::vector<FormatLoss>& dropped,
                           const std::vector<FormatLoss>& droppedByNmg,
                           const std::vector<std::string>& parts,
                           const std::vector<std::string>& nmgParts) {
    const QString title = Title(format);
    const QString kept =
        dropped.empty()
            ? Celvo::tr("В этом формате кроссворд сохранится целиком.")
            : Celvo::tr("В этом формате не сохранятся: %1.").arg(Losses(dropped, parts));
    return Celvo::tr("Файл «%1» в формате «%2».\n%3\n\nСохранить в формате «%2»?\n"
                     "«Нет» — сохранить как кроссворд Celvo (.nmg)%4.")
        .arg(fileName, title, kept, NmgLosses(droppedByNmg, nmgParts));
}

QString SaveAsLosesQuestion(const QString& fileName, const IPuzzleFormat& format,
                            const std::vector<FormatLoss>& dropped,
                            const std::vector<std::string>& parts) {
    return Celvo::tr("Файл «%1» будет в формате «%2».\n%3\n\nСохранить его так?")
        .arg(fileName, Title(format),
             Celvo::tr("В этом формате не сохранятся: %1.").arg(Losses(dropped, parts)));
}

QString CannotKeepFormatQuestion(const QString& fileName, const FormatNotice& reason,
                                 const std::vector<FormatLoss>& droppedByNmg,
                                 const std::vector<std::string>& parts) {
    return Celvo::tr("Кроссворд нельзя сохранить в формате файла «%1»: %2.\n\n"
                     "Сохранить его как кроссворд Celvo (.nmg)%3?")
        .arg(fileName, FormatNoticeMessage(reason), NmgLosses(droppedByNmg, parts));
}

QString WrittenWithoutNotice(const QString& fileName, const std::vector<FormatLoss>& dropped,
                             const std::vector<std::string>& parts) {
    return QString::fromStdString(
        WrittenWithoutText(fileName.toStdString(), dropped, WindowLanguage(), parts));
}

} // namespace celvo
