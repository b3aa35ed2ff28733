#include "core/StringFormats.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/BigInteger.h"

namespace {

constexpr char kCompactDecimalMark = ',';
constexpr char kCultureDecimalMark = '.';
constexpr size_t kGroupDigits = 3;  // one suffix per power of a thousand
constexpr size_t kFirstLetterPair = 4;
constexpr size_t kLetterCount = 26;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;

StringFormats::SufixTable BuildSufixes() {
    StringFormats::SufixTable table{"K", "M", "B", "t"};
    for (size_t k = 0; kFirstLetterPair + k < table.size(); ++k) {
        table[kFirstLetterPair + k] = {static_cast<char>('a' + k / kLetterCount),
                                       static_cast<char>('a' + k % kLetterCount)};
    }
    return table;
}

std::string TrimTrailingZeros(std::string text) {
    return StringFormats::Trim(std::move(text), '0', std::numeric_limits<int32_t>::max());
}

// The first `integerDigits` characters of `leading` as the integer part and the rest as decimals without
// trailing zeros. When fewer digits were kept than the integer part needs, the cut-off digits read as 0.
std::string Mantissa(std::string leading, size_t integerDigits) {
    if (leading.size() <= integerDigits) {
        leading.append(integerDigits - leading.size(), '0');
        return leading;
    }
    const std::string decimals = TrimTrailingZeros(leading.substr(integerDigits));
    leading.resize(integerDigits);
    return decimals.empty() ? leading : leading + kCompactDecimalMark + decimals;
}

// `text` is the plain decimal text of a non-negative number. The suffix follows the number of whole
// thousands groups, so any count of kept digits gives a true value ("1,23K", "120K" with 2 digits).
std::string CompactForm(const std::string& text, int32_t digits) {
    const size_t kept = static_cast<size_t>(std::max(digits, 1));
    if (text.size() <= std::max(kept, kGroupDigits)) {
        return text;
    }
    const size_t exponent = text.size() - 1;
    const size_t group = exponent / kGroupDigits;
    const std::string leading = text.substr(0, kept);
    if (group > StringFormats::kSufixCount) {
        return Mantissa(leading, 1) + 'e' + std::to_string(exponent);
    }
    return Mantissa(leading, exponent % kGroupDigits + 1) + StringFormats::sufixes()[group - 1];
}

// `value / divisor` written like the .NET pattern "0.##" with `maxDecimals` optional decimals: rounded
// half away from zero on the exact quotient, trailing zero decimals dropped. divisor * 10^maxDecimals
// must fit in 64 bits.
std::string FormatQuotient(uint64_t value, uint64_t divisor, int32_t maxDecimals) {
    uint64_t scale = 1;
    for (int32_t i = 0; i < maxDecimals; ++i) {
        scale *= 10;
    }
    uint64_t whole = value / divisor;
    const uint64_t scaledRest = value % divisor * scale;
    uint64_t decimals = scaledRest / divisor;
    const uint64_t remainder = scaledRest % divisor;
    if (remainder >= divisor - remainder) {
        ++decimals;
    }
    if (decimals == scale) {
        ++whole;
        decimals = 0;
    }
    while (maxDecimals > 0 && decimals % 10 == 0) {
        decimals /= 10;
        --maxDecimals;
    }
    std::string text = std::to_string(whole);
    if (maxDecimals == 0) {
        return text;
    }
    const std::string decimalDigits = std::to_string(decimals);
    return text + kCultureDecimalMark +
           std::string(static_cast<size_t>(maxDecimals) - decimalDigits.size(), '0') + decimalDigits;
}

// `text` is the plain decimal text of a non-negative count of hundredths.
std::string FormatHundredths(const std::string& text, int32_t digits) {
    constexpr size_t kCentDigits = 2;
    constexpr size_t kLargestSmallDigits = 4;
    if (text.size() <= kLargestSmallDigits) {
        // "{0:0.0}" and then dropping a trailing zero and decimal mark gives the same text as "0.#".
        return FormatQuotient(std::stoull(text), 100, 1);
    }
    return CompactForm(text.substr(0, text.size() - kCentDigits), digits);
}

std::string WithSign(bool negative, std::string magnitudeText) {
    return negative && magnitudeText != "0" ? "-" + magnitudeText : magnitudeText;
}

struct CashStep {
    uint64_t below;
    uint64_t divisor;
    int32_t maxDecimals;
    const char* suffix;
};

// The first row whose bound lies above the value applies; the last row takes every larger value.
// The first row stands for "#,0": below 1000 no group separator ever shows.
constexpr std::array<CashStep, 11> kCashSteps{{
    {1'000, 1, 0, ""},
    {100'000, 1'000, 2, "K"},
    {1'000'000, 1'000, 1, "K"},
    {100'000'000, 1'000'000, 2, "M"},
    {1'000'000'000, 1'000'000, 1, "M"},
    {10'000'000'000, 1'000'000'000, 2, "B"},
    {1'000'000'000'000, 1'000'000'000, 1, "B"},
    {10'000'000'000'000, 1'000'000'000'000, 2, "BB"},
    {1'000'000'000'000'000, 1'000'000'000'000, 1, "BB"},
    {10'000'000'000'000'000, 1'000'000'000'000'000, 2, "AA"},
    {std::numeric_limits<uint64_t>::max(), 1'000'000'000'000'000, 1, "AA"},
}};

int64_t WholeSeconds(float seconds) {
    constexpr float kFirstBeyondInt64 = 0x1p63f;
    if (!(seconds > 0.0f)) {
        return 0;
    }
    if (seconds >= kFirstBeyondInt64) {
        return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(seconds);
}

std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

const StringFormats::SufixTable& StringFormats::sufixes() {
    static const SufixTable table = BuildSufixes();
    return table;
}

const StringFormats::SufixTable& StringFormats::sufixesChinesse() {
    static const SufixTable table = BuildSufixes();
    return table;
}

std::string StringFormats::FormatInt(int32_t num, int32_t digits) {
    const int64_t wide = num;
    return WithSign(wide < 0, FormatUlong(static_cast<uint64_t>(wide < 0 ? -wide : wide), digits));
}

std::string StringFormats::FormatUlong(uint64_t num, int32_t digits) {
    return CompactForm(std::to_string(num), digits);
}

std::string StringFormats::FormatBigInt(const BigInteger& num, int32_t digits) {
    std::string text = num.ToString();
    const bool negative = text.starts_with('-');
    if (negative) {
        text.erase(0, 1);
    }
    return WithSign(negative, FormatHundredths(text, digits));
}

std::string StringFormats::FormatCash(uint64_t Value) {
    const auto step = std::find_if(kCashSteps.begin(), kCashSteps.end() - 1,
                                   [Value](const CashStep& candidate) { return Value < candidate.below; });
    return FormatQuotient(Value, step->divisor, step->maxDecimals) + step->suffix;
}

std::string StringFormats::SecondsToTimeFormat(float seconds, bool hrs) {
    const int64_t total = WholeSeconds(seconds);
    const std::string minutesAndSeconds =
        TwoDigits(total / kSecondsPerMinute % kMinutesPerHour) + ":" + TwoDigits(total % kSecondsPerMinute);
    return hrs ? TwoDigits(total / kSecondsPerHour) + ":" + minutesAndSeconds : minutesAndSeconds;
}

int64_t StringFormats::GerCurrentUtcUnixTimestamp() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(GetCurrentUtcDateTime().time_since_epoch())
        .count();
}

std::chrono::system_clock::time_point StringFormats::GetCurrentUtcDateTime() {
    return std::chrono::system_clock::now();
}

std::string StringFormats::Trim(std::string str, char ch, int32_t c) {
    for (int32_t removed = 0; removed < c && !str.empty() && str.back() == ch; ++removed) {
        str.pop_back();
    }
    return str;
}
