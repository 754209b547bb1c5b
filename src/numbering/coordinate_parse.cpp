// SPDX-License-Identifier: MIT
#include "numbering/coordinate_parse.h"

#include "numbering/quote_text.h"

#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

constexpr int32_t MaxDegrees = 360;
// Beyond this a number is garbage, not a coordinate; it also keeps the arithmetic small.
constexpr std::size_t MaxNumberLength = 32;
// Decimal places of degrees read exactly; later ones move the result by far under a second.
constexpr int ExactDecimals = 12;

enum class TokenKind { Number, Colon, Degree, Minute, Second };

struct Token {
    TokenKind Kind;
    std::string_view Text; // the digits of a Number
};

bool isBlank(char ch)
{
    return static_cast<unsigned char>(ch) <= 0x20;
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Matches one of the marks at the front of text and says how many bytes it takes.
bool matchMark(std::string_view text, TokenKind &kind, std::size_t &length)
{
    struct Mark {
        std::string_view Bytes;
        TokenKind Kind;
    };
    static constexpr Mark marks[] = {
        {":", TokenKind::Colon},       {"\u00B0", TokenKind::Degree}, {"'", TokenKind::Minute},
        {"\u2032", TokenKind::Minute}, {"\"", TokenKind::Second},     {"\u2033", TokenKind::Second},
    };
    for (const Mark &mark : marks) {
        if (text.substr(0, mark.Bytes.size()) == mark.Bytes) {
            kind = mark.Kind;
            length = mark.Bytes.size();
            return true;
        }
    }
    return false;
}

enum class TokenizeResult { Ok, Unreadable, Negative, TooLong };

TokenizeResult tokenize(std::string_view text, std::vector<Token> &tokens)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (isBlank(ch)) {
            ++pos;
            continue;
        }
        if (isDigit(ch)) {
            const std::size_t start = pos;
            while (pos < text.size() && isDigit(text[pos]))
                ++pos;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const std::size_t fractionStart = pos;
                while (pos < text.size() && isDigit(text[pos]))
                    ++pos;
                if (pos == fractionStart)
                    return TokenizeResult::Unreadable;
            }
            if (pos - start > MaxNumberLength)
                return TokenizeResult::TooLong;
            tokens.push_back({TokenKind::Number, text.substr(start, pos - start)});
            continue;
        }
        if (ch == '-' && pos + 1 < text.size() && isDigit(text[pos + 1]))
            return TokenizeResult::Negative;
        TokenKind kind;
        std::size_t length = 0;
        if (!matchMark(text.substr(pos), kind, length))
            return TokenizeResult::Unreadable;
        tokens.push_back({kind, {}});
        pos += length;
    }
    return TokenizeResult::Ok;
}

bool isDecimal(const Token &token)
{
    return token.Text.find('.') != std::string_view::npos;
}

// Whole number from digits, held at a ceiling far above any valid part so it cannot overflow.
int64_t readWhole(std::string_view digits)
{
    constexpr int64_t ceiling = 1'000'000'000;
    int64_t value = 0;
    for (char ch : digits) {
        value = value * 10 + (ch - '0');
        if (value > ceiling)
            return ceiling;
    }
    return value;
}

// Decimal degrees to whole seconds of arc, halves rounded up; -1 when above MaxDegrees.
int64_t decimalDegreesToSeconds(std::string_view number)
{
    const std::size_t point = number.find('.');
    const int64_t degrees = readWhole(number.substr(0, point));
    if (degrees > MaxDegrees)
        return -1;
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    if (fraction.size() > ExactDecimals)
        fraction = fraction.substr(0, ExactDecimals);
    int64_t scale = 1;
    int64_t numerator = 0;
    for (char ch : fraction) {
        numerator = numerator * 10 + (ch - '0');
        scale *= 10;
    }
    // numerator / scale degrees is numerator * 3600 / scale seconds; below 3.6e15, no overflow.
    const int64_t product = numerator * 3600;
    int64_t seconds = product / scale;
    if (2 * (product % scale) >= scale)
        ++seconds;
    const int64_t total = degrees * 3600 + seconds;
    return total > int64_t{MaxDegrees} * 3600 ? -1 : total;
}

bool kindsAre(const std::vector<Token> &tokens, std::initializer_list<TokenKind> kinds)
{
    if (tokens.size() != kinds.size())
        return false;
    std::size_t i = 0;
    for (TokenKind kind : kinds) {
        if (tokens[i++].Kind != kind)
            return false;
    }
    return true;
}

// The numbers of a degrees-minutes-seconds form, or nothing when the marks do not make one.
std::optional<std::vector<std::string_view>> dmsParts(const std::vector<Token> &tokens)
{
    using K = TokenKind;
    const bool colonForm = kindsAre(tokens, {K::Number, K::Colon, K::Number}) ||
                           kindsAre(tokens, {K::Number, K::Colon, K::Number, K::Colon, K::Number});
    // The mark after the last number may be left out: "24°25" reads as "24°25'".
    const bool markForm =
        kindsAre(tokens, {K::Number}) || kindsAre(tokens, {K::Number, K::Degree}) ||
        kindsAre(tokens, {K::Number, K::Degree, K::Number}) ||
        kindsAre(tokens, {K::Number, K::Degree, K::Number, K::Minute}) ||
        kindsAre(tokens, {K::Number, K::Degree, K::Number, K::Minute, K::Number}) ||
        kindsAre(tokens, {K::Number, K::Degree, K::Number, K::Minute, K::Number, K::Second});
    if (!colonForm && !markForm)
        return std::nullopt;
    std::vector<std::string_view> parts;
    for (const Token &token : tokens) {
        if (token.Kind == K::Number)
            parts.push_back(token.Text);
    }
    return parts;
}

} // namespace

std::optional<DmsAngle> ParseCoordinate(std::string_view text, CoordinateError &error)
{
    error = {};
    text = trimmed(text);
    const auto fail = [&error, text](CoordinateFault fault) {
        error = {fault, text.empty() ? std::string() : QuoteForMessage(text)};
        return std::nullopt;
    };
    if (text.empty())
        return fail(CoordinateFault::Empty);
    std::string_view body = text;
    if (body.front() == '+')
        body.remove_prefix(1);

    std::vector<Token> tokens;
    switch (tokenize(body, tokens)) {
    case TokenizeResult::Ok:
        break;
    case TokenizeResult::Negative:
        return fail(CoordinateFault::Negative);
    case TokenizeResult::TooLong:
        return fail(CoordinateFault::TooLong);
    case TokenizeResult::Unreadable:
        return fail(CoordinateFault::Unreadable);
    }

    const std::optional<std::vector<std::string_view>> parts = dmsParts(tokens);
    if (!parts)
        return fail(CoordinateFault::Unreadable);

    if (parts->size() == 1 && isDecimal(tokens.front())) {
        const int64_t total = decimalDegreesToSeconds(parts->front());
        if (total < 0)
            return fail(CoordinateFault::DegreesTooLarge);
        return SecondsToDms(static_cast<int32_t>(total));
    }
    for (std::string_view part : *parts) {
        if (part.find('.') != std::string_view::npos)
            return fail(CoordinateFault::FractionInParts);
    }

    static constexpr CoordinateFault tooLarge[] = {CoordinateFault::DegreesTooLarge,
                                                   CoordinateFault::MinutesTooLarge,
                                                   CoordinateFault::SecondsTooLarge};
    static constexpr int64_t highest[] = {MaxDegrees, 59, 59};
    int32_t values[3] = {0, 0, 0};
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const int64_t value = readWhole((*parts)[i]);
        if (value > highest[i])
            return fail(tooLarge[i]);
        values[i] = static_cast<int32_t>(value);
    }
    if (values[0] == MaxDegrees && (values[1] != 0 || values[2] != 0))
        return fail(CoordinateFault::DegreesTooLarge);
    return DmsAngle{values[0], values[1], values[2]};
}

bool IsInIndexArea(const DmsAngle &lat, const DmsAngle &lon)
{
    const auto within = [](const DmsAngle &angle, int32_t lowest, int32_t highest) {
        if (angle.Degrees >= lowest && angle.Degrees < highest)
            return true;
        return angle == DmsAngle{highest, 0, 0};
    };
    return within(lat, 4, 40) && within(lon, 64, 100);
}

} // namespace quadrivo
