#pragma once

#include "platform/prompter.h"

#include <QSpinBox>

#include <optional>

namespace celvo {

// A dialog's number edit with its up-down arrows: digits only; the arrows and keys step within
// [stepMin, stepMax], but a number outside that range can still be typed, so that OK's check
// refuses it with a message naming the range instead of silently changing it.
class NumberField : public QSpinBox {
    Q_OBJECT
public:
    NumberField(int stepMin, int stepMax, QWidget* parent = nullptr);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_stepMin;
    int m_stepMax;
};

// The number at the start of `text` as C's atoi reads it: leading blanks, an optional sign, the
// digits up to the first other character; 0 without digits.
int AtoiText(const QString& text);

// OK's check of one field: a whole number in lo..hi. Otherwise the field gets the focus, the box
// "Введите целое число от lo до hi." is shown and the result is nullopt.
std::optional<int> CheckedNumber(NumberField& field, int lo, int hi, IPrompter& prompter);

} // namespace celvo
