#include "ui/MoneyAmountText.h"

std::string MoneyAmountText(long long amount, bool sign) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    const unsigned long long magnitude =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    const char* prefix = amount < 0 ? "-$" : (sign && amount > 0 ? "+$" : "$");
    return prefix + std::to_string(magnitude);
}
