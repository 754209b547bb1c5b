// SPDX-License-Identifier: MIT
#include "numbering/coordinate_parse.h"

#include "numbering/quote_text.h"
#include "numbering/sheet_rules.h"
#include "numbering/exact_angle.h"

#include <cstdint>
#include <vector>

namespace quadrivo {

namespace {

// Turns one typed angle into an exact unit count, or into a fault plus the quoted text. The
// trimmed text is cut into tokens, the token kinds are matched against a fixed set of patterns,
// and each number is then scaled by its place and summed in integers. Reading stops at the first
// fault found, so the order of the checks decides which fault the user is told about. The area
// test at the end compares such exact angles, with both edges included.
constexpr int32_t MaxDegrees = 360;
// Beyond this a number is garbage, not a coordinate; it also keeps the arithmetic small.
constexpr std::size_t MaxNumberLength = 32;

enum class TokenKind { Number, Colon, Degree, Minute, Second };

struct Token {
    TokenKind Kind;
    std::string_view Text; // the digits of a Number
};

bool isBlank(char ch)
{
    // The cast matters where char is signed: bytes of a degree or prime sign lie above 0x7F, would
    // turn negative and would be skipped as blanks.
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
        // substr stops at the end of text, so a mark cut short there compares unequal instead of
        // reading past it. No mark begins with another, so the table order is free.
        if (text.substr(0, mark.Bytes.size()) == mark.Bytes) {
            kind = mark.Kind;
            length = mark.Bytes.size();
            return true;
        }
    }
    return false;
}

enum class TokenizeResult { Ok, Unreadable, Negative, TooLong };

// Appends tokens until the end or the first failure, which leaves tokens partly filled. Number
// tokens are views into text, so text must outlive them. Blanks between tokens vanish: "24 ° 25"
// gives the same tokens as "24°25", while "24 25" gives two Numbers in a row, which no pattern
// accepts.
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
                // A point needs digits on both sides: "24." stops here, and ".5" fails below
                // because a point is no mark.
                if (pos == fractionStart)
                    return TokenizeResult::Unreadable;
            }
            // The length counts the point too, so a number has at most 32 characters in all.
            if (pos - start > MaxNumberLength)
                return TokenizeResult::TooLong;
            tokens.push_back({TokenKind::Number, text.substr(start, pos - start)});
            continue;
        }
        // Only a minus directly before a digit gets its own fault, at any place in the text; "- 5"
        // is Unreadable.
        if (ch == '-' && pos + 1 < text.size() && isDigit(text[pos + 1]))
            return TokenizeResult::Negative;
        // Left unset because matchMark writes it whenever it returns true, and a false result
        // leaves the function.
        TokenKind kind;
        std::size_t length = 0;
        if (!matchMark(text.substr(pos), kind, length))
            return TokenizeResult::Unreadable;
        tokens.push_back({kind, {}});
        pos += length;
    }
    return TokenizeResult::Ok;
}

bool kindsAre(const std::vector<Token> &tokens, std::initializer_list<TokenKind> kinds)
{
    // The equal sizes also keep the index below in bounds.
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
    // The two styles cannot be mixed: "24:25'" fits no pattern. A lone number counts as the mark
    // form.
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
    // Holds one to three numbers in the order degrees, minutes, seconds; ParseCoordinate relies on
    // that order when it picks a unit by index.
    std::vector<std::string_view> parts;
    for (const Token &token : tokens) {
        if (token.Kind == K::Number)
            parts.push_back(token.Text);
    }
    return parts;
}

} // namespace

std::optional<ExactAngle> ParseCoordinate(std::string_view text, CoordinateError &error)
{
    error = {};
    text = trimmed(text);
    // Captures text by value, so it has to be defined after the trimming for the message to show
    // the trimmed text.
    const auto fail = [&error, text](CoordinateFault fault) {
        error = {fault, text.empty() ? std::string() : QuoteForMessage(text)};
        return std::nullopt;
    };
    if (text.empty())
        return fail(CoordinateFault::Empty);
    std::string_view body = text;
    // One plus is dropped from body only, so a message still shows it. "+" alone leaves no tokens
    // and ends as Unreadable.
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

    // Only the last part may have a fraction: "24.4167", "24:25.5", "24°25'30.25\"".
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        // Runs before the size checks, so "400.5:10" is reported as a fraction fault and not as
        // too many degrees.
        if ((*parts)[i].find('.') != std::string_view::npos)
            return fail(CoordinateFault::FractionInParts);
    }
    static constexpr CoordinateFault tooLarge[] = {CoordinateFault::DegreesTooLarge,
                                                   CoordinateFault::MinutesTooLarge,
                                                   CoordinateFault::SecondsTooLarge};
    static constexpr int64_t unitsOf[] = {ExactAngle::UnitsPerDegree, ExactAngle::UnitsPerMinute,
                                          ExactAngle::UnitsPerSecond};
    ExactAngle total;
    for (std::size_t i = 0; i < parts->size(); ++i) {
        // For "24:25.5" the parts give 432,000,000,000 and 7,650,000,000 units, together 24.425°.
        // The tokens are well-formed numbers by now, so no value means one too big to hold, which
        // is rightly reported as too large.
        const std::optional<ExactAngle> value = ExactFromDecimalText((*parts)[i], unitsOf[i]);
        // Minutes and seconds stay below 60; degrees at or below 360.
        const bool fits = value && (i == 0 ? value->Units <= MaxDegrees * unitsOf[0]
                                           : value->Units < 60 * unitsOf[i]);
        if (!fits)
            return fail(tooLarge[i]);
        total.Units += value->Units;
    }
    // Each part can fit while the sum does not: "360:0:1" passes the loop and fails here, whereas
    // "360:0:0" is accepted.
    if (total > ExactAngle::fromDegrees(MaxDegrees))
        return fail(CoordinateFault::DegreesTooLarge);
    return total;
}

bool IsInIndexArea(const ExactAngle &lat, const ExactAngle &lon)
{
    return ExactAngle::fromDegrees(kIndexArea.South) <= lat &&
           lat <= ExactAngle::fromDegrees(kIndexArea.North) &&
           ExactAngle::fromDegrees(kIndexArea.West) <= lon &&
           lon <= ExactAngle::fromDegrees(kIndexArea.East);
}

bool IsInIndexArea(const DmsAngle &lat, const DmsAngle &lon)
{
    return IsInIndexArea(ExactAngle::fromDms(lat), ExactAngle::fromDms(lon));
}

} // namespace quadrivo
