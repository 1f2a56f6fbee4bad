#include "platform/mci/MciCommandParser.h"

#include "platform/Paths.h"
#include "platform/mci/MediaControl.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {

namespace {

// The flag is kept because a quoted token is never accepted as a verb, an option or a number.
struct Token {
    std::string text;
    bool quoted = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool tokenize(std::string_view s, std::vector<Token>& out) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (isBlank(s[i])) {
            ++i;
            continue;
        }
        Token t;
        if (s[i] == '"') {
            // A doubled quote inside the quotes stands for one quote of the element.
            t.quoted = true;
            for (++i;; ++i) {
                if (i >= s.size()) return false;
                if (s[i] != '"') {
                    t.text.push_back(s[i]);
                } else if (i + 1 < s.size() && s[i + 1] == '"') {
                    t.text.push_back('"');
                    ++i;
                } else {
                    break;
                }
            }
            ++i;
            if (i < s.size() && !isBlank(s[i])) return false;
        } else {
            std::size_t end = i;
            while (end < s.size() && !isBlank(s[end]))
                ++end;
            t.text = std::string(s.substr(i, end - i));
            i = end;
        }
        out.push_back(std::move(t));
    }
    return true;
}

// Accepts a bare token only if it is a number to its last character: 12x, +5 and a value too large
// for T all give nothing.
template <typename T> std::optional<T> number(const Token& t, bool allowNegative) {
    std::string_view v = t.text;
    if (v.empty() || t.quoted || (v.front() == '-' && !allowNegative)) return std::nullopt;
    T n{};
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

// The coordinates and sizes of a rectangle: the toolkit's values are 16-bit, so sums of
// two of them stay far inside an int.
std::uint32_t coordinate(const Token& t, bool allowNegative, int& out) {
    std::string_view v = t.text;
    if (v.empty() || t.quoted || (v.front() == '-' && !allowNegative)) return mcierr::BadArgument;
    long long n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (end != v.data() + v.size()) return mcierr::BadArgument;
    if (ec == std::errc::result_out_of_range || n < -32768 || n > 32767) return mcierr::OutOfRange;
    if (ec != std::errc()) return mcierr::BadArgument;
    out = static_cast<int>(n);
    return mcierr::Ok;
}

class Reader {
public:
    explicit Reader(const std::vector<Token>& t) : tokens_(t) {}
    bool done() const { return pos_ >= tokens_.size(); }
    const Token* next() { return done() ? nullptr : &tokens_[pos_++]; }

private:
    const std::vector<Token>& tokens_;
    // Tokens 0 and 1 are the verb and the target.
    std::size_t pos_ = 2;
};

std::optional<MciVerb> verbOf(std::string_view word) {
    static constexpr std::pair<std::string_view, MciVerb> verbs[] = {
        {"open", MciVerb::Open},   {"close", MciVerb::Close},   {"play", MciVerb::Play},
        {"stop", MciVerb::Stop},   {"status", MciVerb::Status}, {"window", MciVerb::Window},
        {"where", MciVerb::Where}, {"put", MciVerb::Put},
    };
    for (auto& [name, verb] : verbs)
        if (equalsIgnoreCase(word, name)) return verb;
    return std::nullopt;
}

} // namespace

std::uint32_t MciCommandParser::parse(std::string_view text, MciCommand& out) {
    std::vector<Token> tokens;
    if (!tokenize(text, tokens)) return mcierr::BadSyntax;
    if (tokens.empty() || tokens[0].quoted) return mcierr::UnknownCommand;
    auto verb = verbOf(tokens[0].text);
    if (!verb) return mcierr::UnknownCommand;
    if (tokens.size() < 2 || tokens[1].text.empty()) return mcierr::BadSyntax;

    MciCommand c;
    c.verb = *verb;
    c.target = tokens[1].text;
    c.quoted = tokens[1].quoted;

    Reader r(tokens);
    std::vector<std::string> seen;
    while (const Token* t = r.next()) {
        if (t->quoted) return mcierr::BadSyntax;
        const std::string word = toLower(t->text);
        for (const std::string& s : seen)
            if (s == word) return mcierr::BadSyntax;
        seen.push_back(word);

        auto value = [&]() -> const Token* { return r.next(); };
        auto millis = [&](std::optional<Millis>& into) -> std::uint32_t {
            const Token* v = value();
            if (!v) return mcierr::BadSyntax;
            into = number<Millis>(*v, false);
            return into ? mcierr::Ok : mcierr::BadArgument;
        };

        if (word == "wait") {
            c.wait = true;
        } else if (word == "notify" || (c.verb == MciVerb::Open && word == "shareable")) {
            // No notification window exists and every device is shared: these change nothing.
        } else if (c.verb == MciVerb::Open && (word == "alias" || word == "type")) {
            const Token* v = value();
            if (!v || v->text.empty()) return mcierr::BadSyntax;
            (word == "alias" ? c.alias : c.type) = word == "alias" ? v->text : toLower(v->text);
        } else if (c.verb == MciVerb::Play && word == "from") {
            if (auto e = millis(c.from)) return e;
        } else if (c.verb == MciVerb::Play && word == "to") {
            if (auto e = millis(c.to)) return e;
        } else if ((c.item.empty() &&
                    ((c.verb == MciVerb::Status &&
                      (word == "position" || word == "length" || word == "mode")) ||
                     (c.verb == MciVerb::Where && (word == "destination" || word == "source")))) ||
                   (c.verb == MciVerb::Put && word == "destination")) {
            c.item = word;
        } else if (c.verb == MciVerb::Window && word == "handle") {
            const Token* v = value();
            if (!v) return mcierr::BadSyntax;
            if (!equalsIgnoreCase(v->text, "default")) {
                c.handle = number<int>(*v, false);
                if (!c.handle) return mcierr::BadArgument;
            }
        } else if (c.verb == MciVerb::Put && word == "at" && !c.item.empty()) {
            int v[4];
            for (int i = 0; i < 4; ++i) {
                const Token* n = value();
                if (!n) return mcierr::BadSyntax;
                if (auto e = coordinate(*n, i < 2, v[i])) return e;
            }
            c.at = Rect{v[0], v[1], v[2], v[3]};
        } else {
            return mcierr::BadSyntax;
        }
    }

    const bool needsItem = c.verb == MciVerb::Status || c.verb == MciVerb::Where || c.verb == MciVerb::Put;
    if (needsItem && c.item.empty()) return mcierr::BadSyntax;
    if (c.verb == MciVerb::Window && std::find(seen.begin(), seen.end(), "handle") == seen.end())
        return mcierr::BadSyntax;
    out = std::move(c);
    return mcierr::Ok;
}

} // namespace platform
