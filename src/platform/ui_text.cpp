#include "platform/ui_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>

namespace celvo {

namespace {

constexpr const char* CONTEXT = "Celvo";
constexpr const char* TRANSLATED_PROPERTY = "celvoTranslated";

// The texts shown with values put into them: their patterns are translated as a whole and the
// values carried over. A placeholder is "%1" and up, or printf's "%d", "%lld", "%s".
constexpr const char* PATTERNS[] = {
    "Кроссворд «%1» изменён. Сохранить изменения?",  "Введите целое число от %1 до %2.",
    "Не удалось выполнить команду\nКод ошибки: %d.", "%lld мин",
    "Рисунок: %1 × %2 точек, цветов: %3.\nФон: %4.", "Кроссворд: %1 × %2 клеток, цветов: %3.",
};

const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|d|lld|s)"));
    return placeholder;
}

// `pattern` as an expression that matches a text made from it, one group per value.
QRegularExpression PatternExpression(const QString& pattern) {
    QString expression = QStringLiteral("^");
    qsizetype at = 0;
    for (auto it = Placeholder().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        expression += QRegularExpression::escape(pattern.mid(at, match.capturedStart() - at));
        expression += QStringLiteral("(.*?)");
        at = match.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(at)) + QStringLiteral("$");
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The translation of `pattern` with `values` in place of its placeholders, in order.
QString FillPattern(const QString& translated, const QStringList& values) {
    QString result;
    qsizetype at = 0;
    int next = 0;
    for (auto it = Placeholder().globalMatch(translated); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += translated.mid(at, match.capturedStart() - at);
        result += next < values.size() ? values[next++] : QString();
        at = match.capturedEnd();
    }
    return result + translated.mid(at);
}

} // namespace

QString UiText(std::string_view russian) {
    const QByteArray source(russian.data(), qsizetype(russian.size()));
    return QCoreApplication::translate(CONTEXT, source.constData());
}

bool UiIsEnglish() {
    // A text every translation has.
    return UiText("Готов") != QStringLiteral("Готов");
}

QString UiShownText(const QString& text) {
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    const QString exact = QCoreApplication::translate(CONTEXT, source.constData());
    if (exact != text)
        return exact;
    for (const char* pattern : PATTERNS) {
        const QString russian = QString::fromUtf8(pattern);
        const QRegularExpressionMatch match = PatternExpression(russian).match(text);
        if (!match.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate(CONTEXT, pattern);
        if (translated == russian)
            return text;
        QStringList values = match.capturedTexts();
        values.removeFirst();
        return FillPattern(translated, values);
    }
    return text;
}

void CWidgetTextTranslator::TranslateWidgetTree(QWidget& window) {
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (widget->property(TRANSLATED_PROPERTY).toBool())
            continue;
        widget->setProperty(TRANSLATED_PROPERTY, true);
        if (widget->isWindow())
            widget->setWindowTitle(UiShownText(widget->windowTitle()));
        if (!widget->toolTip().isEmpty())
            widget->setToolTip(UiShownText(widget->toolTip()));
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            box->setText(UiShownText(box->text()));
            box->setInformativeText(UiShownText(box->informativeText()));
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(UiShownText(label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(UiShownText(button->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(UiShownText(group->title()));
        }
    }
}

bool CWidgetTextTranslator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            TranslateWidgetTree(*widget);
    }
    return QObject::eventFilter(watched, event);
}

bool InstallEnglishTexts(QObject& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/celvo_en.qm"))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    application.installEventFilter(new CWidgetTextTranslator(&application));
    return true;
}

} // namespace celvo
