#include "widgets/number_field.h"

#include "messages/window_messages.h"

#include <QLineEdit>

#include <algorithm>

namespace celvo {

namespace {

// Room for any number a user may type into a count edit; the check refuses what is too large.
constexpr int TYPABLE_MAX = 99999;

} // namespace

NumberField::NumberField(int stepMin, int stepMax, QWidget* parent)
    : QSpinBox(parent), m_stepMin(stepMin), m_stepMax(stepMax) {
    setRange(0, TYPABLE_MAX);
    setAccelerated(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

void NumberField::stepBy(int steps) {
    const int current = AtoiText(cleanText());
    setValue(std::clamp(current + steps, m_stepMin, m_stepMax));
    selectAll();
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const {
    const int current = AtoiText(cleanText());
    StepEnabled flags = StepNone;
    if (current < m_stepMax)
        flags |= StepUpEnabled;
    if (current > m_stepMin)
        flags |= StepDownEnabled;
    return flags;
}

int AtoiText(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), 1LL << 31);
    return int(std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

std::optional<int> CheckedNumber(NumberField& field, int lo, int hi, IPrompter& prompter) {
    const QString text = field.cleanText().trimmed();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (isNumber && value >= lo && value <= hi)
        return value;
    field.setFocus();
    field.selectAll();
    prompter.ShowMessage(NumberRangeMessage(lo, hi), PromptButtons::Ok, PromptIcon::Exclamation);
    return std::nullopt;
}

} // namespace celvo
