#include "big_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "powers_of_ten.h"

namespace {

using Unscaled = BigDecimal::Unscaled;
__extension__ typedef unsigned __int128 Magnitude;

// 10^38 < 2^127 < 10^39: every power of ten an unscaled value can be multiplied
// by without certainly overflowing.
constexpr int kMaxPowerOfTen = 38;

struct PowersOfTen {
    Magnitude values[kMaxPowerOfTen + 1];
    constexpr PowersOfTen() : values{} {
        values[0] = 1;
        for (int k = 1; k <= kMaxPowerOfTen; ++k) values[k] = values[k - 1] * 10;
    }
};
constexpr PowersOfTen kPowersOfTen;

// |INT128_MIN|: the largest magnitude of a negative unscaled value.
constexpr Magnitude kNegativeLimit = Magnitude{1} << 127;

Magnitude MagnitudeOf(Unscaled value) {
    return value < 0 ? Magnitude{0} - static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
}

bool FitsSigned(Magnitude magnitude, bool negative) {
    return magnitude <= (negative ? kNegativeLimit : kNegativeLimit - 1);
}

Unscaled ToSigned(Magnitude magnitude, bool negative) {
    return static_cast<Unscaled>(negative ? Magnitude{0} - magnitude : magnitude);
}

[[noreturn]] void ThrowOverflow(const char* operation) {
    throw DecimalOverflow(std::string(operation) + ": the result does not fit 128 bits");
}

Unscaled Signed(Magnitude magnitude, bool negative, const char* operation) {
    if (!FitsSigned(magnitude, negative)) ThrowOverflow(operation);
    return ToSigned(magnitude, negative);
}

[[noreturn]] void ThrowScaleOutOfRange(long long scale, const char* operation) {
    throw DecimalOverflow(std::string(operation) + ": scale " + std::to_string(scale) + " is outside " +
                          std::to_string(BigDecimal::kMinScale) + " to " +
                          std::to_string(BigDecimal::kMaxScale));
}

int CheckedScale(long long scale, const char* operation) {
    if (scale < BigDecimal::kMinScale || scale > BigDecimal::kMaxScale)
        ThrowScaleOutOfRange(scale, operation);
    return static_cast<int>(scale);
}

// value × 10^digits (digits >= 0), false when it does not fit.
bool ScaleUp(Unscaled value, long long digits, Unscaled& result) {
    if (value == 0) {
        result = 0;
        return true;
    }
    if (digits > kMaxPowerOfTen) return false;
    return !__builtin_mul_overflow(value, static_cast<Unscaled>(kPowersOfTen.values[digits]), &result);
}

int CountTrailingZeros(std::uint64_t value) { return __builtin_ctzll(value); }

int CountTrailingZeros(Magnitude value) {
    const auto low = static_cast<std::uint64_t>(value);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(value >> 64));
}

// value / divisor for a divisor within 64 bits. On x86-64 two hardware
// divisions of 128 by 64 bits do it; the compiler's 128-bit division is a
// library call several times slower.
Magnitude DivideByNarrow(Magnitude value, std::uint64_t divisor, std::uint64_t& remainder) {
#if defined(__x86_64__)
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const std::uint64_t highQuotient = high / divisor;
    std::uint64_t lowQuotient;
    __asm__("divq %[divisor]"
            : "=a"(lowQuotient), "=d"(remainder)
            : [divisor] "rm"(divisor), "a"(static_cast<std::uint64_t>(value)), "d"(high % divisor));
    return static_cast<Magnitude>(highQuotient) << 64 | lowQuotient;
#else
    remainder = static_cast<std::uint64_t>(value % divisor);
    return value / divisor;
#endif
}

// An unsigned 256-bit integer, little-endian 64-bit limbs: wide enough for a
// 128-bit magnitude times 10^38 and for the long division of divide(x, scale, mode).
struct Wide {
    std::uint64_t limbs[4] = {};

    static Wide Of(Magnitude value) {
        return Wide{{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0}};
    }
    bool FitsMagnitude() const { return limbs[2] == 0 && limbs[3] == 0; }
    Magnitude ToMagnitude() const { return static_cast<Magnitude>(limbs[1]) << 64 | limbs[0]; }
    bool IsZero() const { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }
    bool Bit(int index) const { return (limbs[index / 64] >> (index % 64)) & 1; }
};

// value × 10^digits, false when the product needs more than 256 bits.
bool ScaleUp(Wide& value, long long digits) {
    while (digits > 0) {
        const int step = static_cast<int>(std::min(digits, 19LL));
        Magnitude carry = 0;
        for (std::uint64_t& limb : value.limbs) {
            const Magnitude product = static_cast<Magnitude>(limb) * kPowersOfTen64[step] + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = product >> 64;
        }
        if (carry != 0) return false;
        digits -= step;
    }
    return true;
}

int Compare(const Wide& left, const Wide& right) {
    for (int i = 3; i >= 0; --i)
        if (left.limbs[i] != right.limbs[i]) return left.limbs[i] < right.limbs[i] ? -1 : 1;
    return 0;
}

// left += right; both below 2^255 where it is used.
void AddTo(Wide& left, const Wide& right) {
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
        const Magnitude sum = static_cast<Magnitude>(left.limbs[i]) + right.limbs[i] + carry;
        left.limbs[i] = static_cast<std::uint64_t>(sum);
        carry = static_cast<unsigned>(sum >> 64);
    }
}

// left -= right modulo 2^256.
void SubtractFrom(Wide& left, const Wide& right) {
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t before = left.limbs[i];
        const std::uint64_t difference = before - right.limbs[i] - borrow;
        borrow = (before < right.limbs[i]) || (before - right.limbs[i] < borrow) ? 1 : 0;
        left.limbs[i] = difference;
    }
}

struct Division {
    Magnitude quotient = 0;
    bool exact = true;  // the remainder is 0
};

// numerator / denominator (denominator not 0); false when the quotient needs more
// than 128 bits.
bool Divide(const Wide& numerator, const Wide& denominator, Division& result) {
    if (numerator.FitsMagnitude() && denominator.FitsMagnitude()) {
        const Magnitude top = numerator.ToMagnitude();
        const Magnitude bottom = denominator.ToMagnitude();
        if (bottom >> 64 == 0) {
            std::uint64_t remainder;
            result.quotient = DivideByNarrow(top, static_cast<std::uint64_t>(bottom), remainder);
            result.exact = remainder == 0;
        } else {
            result.quotient = top / bottom;
            result.exact = top % bottom == 0;
        }
        return true;
    }
    // Shift-and-subtract long division: rare (quotients of values near 2^128).
    Wide quotient;
    Wide remainder;
    for (int bit = 255; bit >= 0; --bit) {
        const bool carry = remainder.limbs[3] >> 63;
        for (int i = 3; i > 0; --i)
            remainder.limbs[i] = remainder.limbs[i] << 1 | remainder.limbs[i - 1] >> 63;
        remainder.limbs[0] = remainder.limbs[0] << 1 | (numerator.Bit(bit) ? 1 : 0);
        if (carry || Compare(remainder, denominator) >= 0) {
            SubtractFrom(remainder, denominator);
            quotient.limbs[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
    if (!quotient.FitsMagnitude()) return false;
    result.quotient = quotient.ToMagnitude();
    result.exact = remainder.IsZero();
    return true;
}

enum class ExactQuotient { Exact, NotTerminating, TooLarge };

// dividend / divisor as digits × 10^-extraScale with the smallest extraScale >= 0,
// in the unsigned type U. The quotient terminates exactly when the divisor's part
// other than its factors 2 and 5 divides the dividend; the remaining 2s and 5s
// of the denominator then need max(twos, fives) decimals.
template <typename U>
ExactQuotient DivideExactly(U dividend, U divisor, U& digits, int& extraScale) {
    int twos = CountTrailingZeros(divisor);
    divisor >>= twos;
    int fives = 0;
    while (divisor % 5 == 0) {
        divisor /= 5;
        ++fives;
    }
    if (divisor != 1) {
        if (dividend % divisor != 0) return ExactQuotient::NotTerminating;
        dividend /= divisor;
    }
    const int commonTwos = std::min(twos, CountTrailingZeros(dividend));
    dividend >>= commonTwos;
    twos -= commonTwos;
    while (fives > 0 && dividend % 5 == 0) {
        dividend /= 5;
        --fives;
    }
    const int decimals = std::max(twos, fives);
    for (int i = twos; i < decimals; ++i)
        if (__builtin_mul_overflow(dividend, U{2}, &dividend)) return ExactQuotient::TooLarge;
    for (int i = fives; i < decimals; ++i)
        if (__builtin_mul_overflow(dividend, U{5}, &dividend)) return ExactQuotient::TooLarge;
    digits = dividend;
    extraScale = decimals;
    return ExactQuotient::Exact;
}

// The decimal digits of `value`, written backwards so that they end at `end`;
// returns where they start. "0" for 0.
char* WriteDigits(Magnitude value, char* end) {
    constexpr std::uint64_t kChunk = 10000000000000000000ULL;  // 10^19
    char* cursor = end;
    while (value >= kChunk) {
        auto chunk = static_cast<std::uint64_t>(value % kChunk);
        value /= kChunk;
        for (int i = 0; i < 19; ++i, chunk /= 10) *--cursor = static_cast<char>('0' + chunk % 10);
    }
    auto rest = static_cast<std::uint64_t>(value);
    do {
        *--cursor = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return cursor;
}

constexpr int kMaxDigits = 39;  // 2^127 has 39 decimal digits

}  // namespace

BigDecimal BigDecimal::ValueOf(double value) {
    if (!std::isfinite(value)) throw DecimalError("valueOf: NaN and the infinities have no decimal value");
    // Double.toString writes "0.0" (and "-0.0"): unscaled 0, scale 1.
    if (value == 0) return {0, 1};
    // The shortest text that reads back as the same double, "d.ddde±x". Java
    // would choose among one- and two-digit texts only for subnormals, whose
    // scale lies far outside the range anyway.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* cursor = text;
    const bool negative = *cursor == '-';
    if (negative) ++cursor;
    std::int64_t digits = 0;
    int count = 0;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor == '.') continue;
        digits = digits * 10 + (*cursor - '0');
        ++count;
    }
    int exponent = 0;
    std::from_chars(cursor + (cursor[1] == '+' ? 2 : 1), written.ptr, exponent);

    // Java writes the plain form "ddd.ddd" for 10^-3 <= |value| < 10^7 and
    // "d.dddE±x" otherwise, both with at least one digit after the point; the
    // text's scale is the number of digits after the point minus the exponent.
    long long scale;
    if (exponent >= -3 && exponent < 7) {
        scale = (count - 1) - exponent;
        if (scale < 1) {  // a whole number: ".0" is appended
            digits *= big_decimal_detail::kPowersOfTen[1 - scale];
            scale = 1;
        }
    } else {
        if (count == 1) {  // "d.0E±x"
            digits *= 10;
            count = 2;
        }
        scale = (count - 1) - static_cast<long long>(exponent);
    }
    return {negative ? -digits : digits, CheckedScale(scale, "valueOf")};
}

std::optional<BigDecimal> BigDecimal::Parse(std::string_view text) {
    std::size_t position = 0;
    const std::size_t size = text.size();
    bool negative = false;
    if (position < size && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    Magnitude magnitude = 0;
    int digitCount = 0;
    long long decimals = 0;
    bool seenPoint = false;
    for (; position < size; ++position) {
        const char c = text[position];
        if (c == '.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        ++digitCount;
        if (seenPoint) ++decimals;
        const auto digit = static_cast<unsigned>(c - '0');
        if (magnitude > (kNegativeLimit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (digitCount == 0) return std::nullopt;

    long long exponent = 0;
    if (position < size && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        bool negativeExponent = false;
        if (position < size && (text[position] == '+' || text[position] == '-')) {
            negativeExponent = text[position] == '-';
            ++position;
        }
        if (position == size) return std::nullopt;
        for (; position < size; ++position) {
            const char c = text[position];
            if (c < '0' || c > '9') return std::nullopt;
            exponent = std::min(exponent * 10 + (c - '0'), 1000000000LL);  // far beyond any scale
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (position != size) return std::nullopt;

    const long long scale = decimals - exponent;
    if (scale < kMinScale || scale > kMaxScale || !FitsSigned(magnitude, negative)) return std::nullopt;
    return BigDecimal(ToSigned(magnitude, negative), static_cast<int>(scale));
}

BigDecimal BigDecimal::AddWide(const BigDecimal& left, const BigDecimal& right, bool negateRight) {
    const char* operation = negateRight ? "subtract" : "add";
    const int scale = std::max(left.m_scale, right.m_scale);
    Unscaled alignedLeft;
    Unscaled alignedRight;
    if (ScaleUp(left.unscaled(), scale - left.m_scale, alignedLeft) &&
        ScaleUp(right.unscaled(), scale - right.m_scale, alignedRight)) {
        Unscaled result;
        const bool overflow = negateRight ? __builtin_sub_overflow(alignedLeft, alignedRight, &result)
                                          : __builtin_add_overflow(alignedLeft, alignedRight, &result);
        if (overflow) ThrowOverflow(operation);
        return {result, scale};
    }
    // One aligned operand left 128 bits; the sum may still fit when the other
    // nearly cancels it. Beyond 10^38 it cannot: the scaled value is at least
    // 10^39 > 2^129 and the other at most 2^127.
    const int leftShift = scale - left.m_scale;
    const int rightShift = scale - right.m_scale;
    if ((left.unscaled() != 0 && leftShift > kMaxPowerOfTen) ||
        (right.unscaled() != 0 && rightShift > kMaxPowerOfTen))
        ThrowOverflow(operation);
    Wide leftMagnitude = Wide::Of(MagnitudeOf(left.unscaled()));
    Wide rightMagnitude = Wide::Of(MagnitudeOf(right.unscaled()));
    ScaleUp(leftMagnitude, leftShift);  // both below 2^254: cannot fail
    ScaleUp(rightMagnitude, rightShift);
    const bool leftNegative = left.unscaled() < 0;
    const bool rightNegative = (right.unscaled() < 0) != negateRight && right.unscaled() != 0;
    bool negative;
    Wide sum;
    if (leftNegative == rightNegative) {
        sum = leftMagnitude;
        AddTo(sum, rightMagnitude);
        negative = leftNegative;
    } else if (Compare(leftMagnitude, rightMagnitude) >= 0) {
        sum = leftMagnitude;
        SubtractFrom(sum, rightMagnitude);
        negative = leftNegative;
    } else {
        sum = rightMagnitude;
        SubtractFrom(sum, leftMagnitude);
        negative = rightNegative;
    }
    if (!sum.FitsMagnitude()) ThrowOverflow(operation);
    return {Signed(sum.ToMagnitude(), negative, operation), scale};
}

BigDecimal BigDecimal::MultiplyWide(const BigDecimal& left, const BigDecimal& right) {
    const int scale = CheckedScale(static_cast<long long>(left.m_scale) + right.m_scale, "multiply");
    Unscaled product;
    if (__builtin_mul_overflow(left.unscaled(), right.unscaled(), &product)) ThrowOverflow("multiply");
    return {product, scale};
}

BigDecimal BigDecimal::DivideWide(const BigDecimal& dividend, const BigDecimal& divisor, int scale,
                                  RoundingMode mode) {
    if (divisor.unscaled() == 0) throw DecimalArithmeticError("divide: division by zero");
    CheckedScale(scale, "divide");
    if (dividend.unscaled() == 0) return {0, scale};
    // quotient = dividend × 10^shift / divisor in units of 10^-scale
    const long long shift = static_cast<long long>(scale) + divisor.m_scale - dividend.m_scale;
    Wide numerator = Wide::Of(MagnitudeOf(dividend.unscaled()));
    Wide denominator = Wide::Of(MagnitudeOf(divisor.unscaled()));
    Division division;
    // A numerator beyond 256 bits over a divisor below 2^128 leaves a quotient beyond 128 bits.
    if (shift > 0 && !ScaleUp(numerator, shift)) ThrowOverflow("divide");
    if (shift < 0 && !ScaleUp(denominator, -shift)) {
        division.quotient = 0;  // the denominator exceeds 2^256 > numerator
        division.exact = false;
    } else if (!Divide(numerator, denominator, division)) {
        ThrowOverflow("divide");
    }
    const bool negative = (dividend.unscaled() < 0) != (divisor.unscaled() < 0);
    if (!division.exact && mode == RoundingMode::Up) {
        if (division.quotient >= kNegativeLimit) ThrowOverflow("divide");
        ++division.quotient;
    }
    return {Signed(division.quotient, negative, "divide"), scale};
}

BigDecimal BigDecimal::DivideExactWide(const BigDecimal& dividend, const BigDecimal& divisor) {
    if (divisor.unscaled() == 0) throw DecimalArithmeticError("divide: division by zero");
    const long long preferredScale = static_cast<long long>(dividend.m_scale) - divisor.m_scale;
    if (dividend.unscaled() == 0) return {0, CheckedScale(preferredScale, "divide")};
    const Magnitude dividendMagnitude = MagnitudeOf(dividend.unscaled());
    const Magnitude divisorMagnitude = MagnitudeOf(divisor.unscaled());
    const bool negative = (dividend.unscaled() < 0) != (divisor.unscaled() < 0);
    Magnitude digits = 0;
    int extraScale = 0;
    ExactQuotient outcome = ExactQuotient::TooLarge;
    if (dividendMagnitude >> 64 == 0 && divisorMagnitude >> 64 == 0) {  // 64-bit arithmetic first
        std::uint64_t narrowDigits = 0;
        outcome = DivideExactly<std::uint64_t>(static_cast<std::uint64_t>(dividendMagnitude),
                                               static_cast<std::uint64_t>(divisorMagnitude), narrowDigits,
                                               extraScale);
        digits = narrowDigits;
    }
    if (outcome == ExactQuotient::TooLarge)
        outcome = DivideExactly<Magnitude>(dividendMagnitude, divisorMagnitude, digits, extraScale);
    if (outcome == ExactQuotient::NotTerminating)
        throw DecimalArithmeticError("divide: the quotient " + dividend.toPlainString() + " / " +
                                     divisor.toPlainString() + " has no terminating decimal expansion");
    if (outcome == ExactQuotient::TooLarge) ThrowOverflow("divide");
    return {Signed(digits, negative, "divide"), CheckedScale(preferredScale + extraScale, "divide")};
}

BigDecimal BigDecimal::RescaleWide(const BigDecimal& value, int scale, Cut cut) {
    CheckedScale(scale, "setScale");
    if (scale >= value.m_scale) {
        Unscaled result;
        if (!ScaleUp(value.unscaled(), static_cast<long long>(scale) - value.m_scale, result))
            ThrowOverflow("setScale");
        return {result, scale};
    }
    const int digits = value.m_scale - scale;
    const Magnitude magnitude = MagnitudeOf(value.unscaled());
    Magnitude quotient = 0;
    bool exact = magnitude == 0;
    if (digits <= 19) {
        std::uint64_t remainder;
        quotient = DivideByNarrow(magnitude, kPowersOfTen64[digits], remainder);
        exact = remainder == 0;
    } else if (digits <= kMaxPowerOfTen) {
        quotient = magnitude / kPowersOfTen.values[digits];
        exact = magnitude % kPowersOfTen.values[digits] == 0;
    }
    if (!exact) {
        if (cut == Cut::Unnecessary) ThrowInexactRescale(value, scale);
        if (cut == Cut::Up) ++quotient;  // at most 2^127 / 10 + 1
    }
    return {ToSigned(quotient, value.unscaled() < 0), scale};
}

void BigDecimal::ThrowInexactRescale(const BigDecimal& value, int scale) {
    throw DecimalArithmeticError("setScale: " + value.toPlainString() + " has non-zero digits beyond " +
                                 std::to_string(scale) + " decimals");
}

int BigDecimal::CompareWide(const BigDecimal& left, const BigDecimal& right) {
    // Align the smaller scale to the larger one. An aligned value that leaves 128
    // bits is larger in magnitude than any unscaled value, so its sign decides.
    if (left.m_scale < right.m_scale) return -CompareWide(right, left);
    Unscaled aligned;
    if (!ScaleUp(right.unscaled(), static_cast<long long>(left.m_scale) - right.m_scale, aligned))
        return -right.signum();
    return (left.unscaled() > aligned) - (left.unscaled() < aligned);
}

std::int64_t BigDecimal::LongValueWide(const BigDecimal& value) {
    Unscaled whole = 0;
    if (value.m_scale <= 0) {
        if (!ScaleUp(value.unscaled(), -static_cast<long long>(value.m_scale), whole))
            ThrowOverflow("longValue");
    } else if (value.m_scale <= kMaxPowerOfTen) {
        whole = value.unscaled() / static_cast<Unscaled>(kPowersOfTen.values[value.m_scale]);
    }
    if (whole != static_cast<std::int64_t>(whole))
        throw DecimalOverflow("longValue: " + value.toPlainString() + " does not fit 64 bits");
    return static_cast<std::int64_t>(whole);
}

std::int32_t BigDecimal::intValue() const {
    const std::int64_t whole = longValue();
    if (whole != static_cast<std::int32_t>(whole))
        throw DecimalOverflow("intValue: " + toPlainString() + " does not fit 32 bits");
    return static_cast<std::int32_t>(whole);
}

double BigDecimal::doubleValue() const {
    // Both the integer and the power of ten exact in a double: one correctly
    // rounded operation gives the nearest double.
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr Unscaled kExactIntegerLimit = Unscaled{1} << 53;
    if (unscaled() <= kExactIntegerLimit && unscaled() >= -kExactIntegerLimit) {
        const auto value = static_cast<double>(static_cast<std::int64_t>(unscaled()));
        if (m_scale == 0) return value;
        if (m_scale > 0 && m_scale <= 22) return value / kExactPowers[m_scale];
        if (m_scale < 0 && m_scale >= -22) return value * kExactPowers[-m_scale];
    }
    // Otherwise the correctly rounded reading of "digitsE-scale".
    char text[kMaxDigits + 16];
    char* end = text + kMaxDigits + 1;
    char* start = WriteDigits(MagnitudeOf(unscaled()), end);
    if (unscaled() < 0) *--start = '-';
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, -m_scale).ptr;
    double result = 0;
    std::from_chars(start, end, result);
    return result;
}

void BigDecimal::AppendPlainString(std::string& out) const {
    char buffer[kMaxDigits];
    char* const end = buffer + kMaxDigits;
    const char* digits = WriteDigits(MagnitudeOf(unscaled()), end);
    const auto count = static_cast<std::size_t>(end - digits);
    if (unscaled() < 0) out.push_back('-');
    if (m_scale <= 0) {
        out.append(digits, count);
        // Java writes zero as "0" whatever its scale.
        if (unscaled() != 0) out.append(static_cast<std::size_t>(-static_cast<long long>(m_scale)), '0');
        return;
    }
    const auto decimals = static_cast<std::size_t>(m_scale);
    if (count > decimals) {
        out.append(digits, count - decimals);
        out.push_back('.');
        out.append(digits + count - decimals, decimals);
    } else {
        out.append("0.");
        out.append(decimals - count, '0');
        out.append(digits, count);
    }
}

std::string BigDecimal::toPlainString() const {
    std::string text;
    AppendPlainString(text);
    return text;
}
