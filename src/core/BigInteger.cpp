#include "core/BigInteger.h"

#include <algorithm>
#include <utility>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Both texts have no leading zeros, so the longer one is larger and equal lengths compare digit by digit.
std::strong_ordering CompareMagnitudes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() <=> b.size();
    }
    return a.compare(b) <=> 0;
}

}  // namespace

BigInteger::BigInteger(uint64_t value) : magnitude_(std::to_string(value)) {}

// The magnitude is taken in unsigned arithmetic so that the smallest int64_t has a positive counterpart.
BigInteger::BigInteger(int64_t value)
    : BigInteger(value < 0, std::to_string(value < 0 ? 0 - static_cast<uint64_t>(value)
                                                     : static_cast<uint64_t>(value))) {}

BigInteger::BigInteger(bool negative, std::string magnitude)
    : negative_(negative && magnitude != "0"), magnitude_(std::move(magnitude)) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) {
        return std::nullopt;
    }
    const size_t firstSignificant = std::min(text.find_first_not_of('0'), text.size() - 1);
    return BigInteger(negative, std::string(text.substr(firstSignificant)));
}

std::string BigInteger::ToString() const {
    return negative_ ? "-" + magnitude_ : magnitude_;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ != b.negative_) {
        return b.negative_ <=> a.negative_;
    }
    const std::strong_ordering magnitudeOrder = CompareMagnitudes(a.magnitude_, b.magnitude_);
    return a.negative_ ? 0 <=> magnitudeOrder : magnitudeOrder;
}
