// An amount of money as the player reads it, in every language: "$120", and a loss with its
// sign before the dollar, "-$50". With `sign`, a gain shows its plus too ("+$50").
#pragma once

#include <string>

std::string MoneyAmountText(long long amount, bool sign = false);
