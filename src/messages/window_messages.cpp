#include "messages/window_messages.h"

#include "messages/format_texts.h"
#include "messages/notice_texts.h"
#include "messages/window_tr.h"

#include <QCoreApplication>

namespace celvo {

UiLanguage WindowLanguage() {
    const bool english = Celvo::tr("Готов") != QStringLiteral("Готов");
    return english ? UiLanguage::English : UiLanguage::Russian;
}

QString NoticeMessage(const Notice& notice) {
    return QString::fromStdString(NoticeText(notice, WindowLanguage()));
}

QString FormatNoticeMessage(const FormatNotice& notice) {
    return QString::fromStdString(FormatNoticeText(notice, WindowLanguage()));
}

QString SaveChangesQuestion(const QString& name) {
    return Celvo::tr("Кроссворд «%1» изменён. Сохранить изменения?").arg(name);
}

QString ChangedOnDiskQuestion(const QString& name) {
    return Celvo::tr("Файл «%1» изменён другой программой. Сохранить поверх его изменений?")
        .arg(name);
}

QString MissingNumbersQuestion() {
    return Celvo::tr("В кроссворде отсутствуют числа. Рассчитать их?");
}

QString ClearQuestion() {
    return Celvo::tr("Вы уверены, что хотите очистить кроссворд?");
}

QString NumberRangeMessage(int lo, int hi) {
    return Celvo::tr("Введите целое число от %1 до %2.").arg(lo).arg(hi);
}

} // namespace celvo
