#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed integer of any size, kept as decimal digits. It carries values too large for 64 bits (such as
// amounts in hundredths) to the text formatters, so it offers construction, decimal text and ordering.
class BigInteger {
  public:
    BigInteger() = default;  // zero
    explicit BigInteger(uint64_t value);
    explicit BigInteger(int64_t value);

    // An optional "-" followed by one or more ASCII digits, nothing else; leading zeros are allowed.
    static std::optional<BigInteger> Parse(std::string_view text);

    // Plain decimal: no leading zeros, "-" in front of negative values, never "-0".
    std::string ToString() const;

    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

  private:
    BigInteger(bool negative, std::string magnitude);

    bool negative_ = false;
    std::string magnitude_ = "0";  // most significant digit first, no leading zeros
};
