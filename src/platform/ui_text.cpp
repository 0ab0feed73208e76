#include "platform/ui_text.h"

#include "messages/window_tr.h"

#include <QCoreApplication>
#include <QTranslator>

namespace celvo {

QString UiText(std::string_view russian) {
    const QByteArray source(russian.data(), qsizetype(russian.size()));
    return Celvo::tr(source.constData());
}

bool UiIsEnglish() {
    // A text every translation has.
    return Celvo::tr("Готов") != QStringLiteral("Готов");
}

bool InstallEnglishTexts(QObject& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/celvo_en.qm"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace celvo
