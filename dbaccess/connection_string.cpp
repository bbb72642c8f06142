/*
 * Parses, rebuilds and masks key=value connection strings and translates them to a backend through
 * a rule table compiled in from a text include. rules() reads that table once, on first use, into
 * Rule records of four bar-separated fields. translateConnectionString parses the input, takes the
 * first rule whose Provider prefix or Driver substring matches, and then either returns the file
 * named under the rule's key (SQLite, replay, Access) or builds an ODBC string by expanding the
 * rule's semicolon template. parseWithSpans serves both plain parsing and masking; its spans let
 * maskPasswords replace values in place without rebuilding the text.
 */
#include "dbaccess/connection_string.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace wf::db {
namespace {

// The include supplies one string literal; rules() splits it into lines, skipping blank lines and
// lines starting with '#'.
const char* const RulesText =
#include "dbaccess/connection_translations.inc"
    ;

// Whitespace as judged by isspace is stripped from both ends; all-blank text gives an empty
// string.
std::string trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Both sides are lowered byte by byte, so only single-byte letters compare without case.
bool equalsNoCase(std::string_view a, std::string_view b) { return lowered(a) == lowered(b); }

// After trimming and lowering, "PWD" and "passwd" match exactly and any key containing "password",
// such as "DB Password", matches too.
bool isPasswordKey(std::string_view key) {
    std::string k = lowered(trimmed(key));
    return k == "pwd" || k == "passwd" || k.find("password") != std::string::npos;
}

// byProvider rules match the Provider value by case-insensitive prefix, the others the Driver
// value by substring or "*"; templ is the key naming the file for file backends, or a semicolon
// template for ODBC.
struct Rule {
    bool byProvider = true;
    std::string pattern;
    Backend backend = Backend::None;
    std::string templ;
};

const std::vector<Rule>& rules() {
    // The function-local static is built once, on first call; C++ makes that initialisation
    // thread-safe.
    static const std::vector<Rule> table = [] {
        std::vector<Rule> out;
        std::string_view text = RulesText;
        while (!text.empty()) {
            auto nl = text.find('\n');
            std::string line = trimmed(text.substr(0, nl));
            // A last line without a newline is taken whole and leaves the text empty, ending the
            // loop.
            text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> f;
            size_t start = 0;
            // Only the first three fields end at a bar; everything after the third bar, bars
            // included, becomes the template.
            for (int i = 0; i < 3; ++i) {
                auto bar = line.find('|', start);
                f.push_back(trimmed(line.substr(start, bar - start)));
                start = bar + 1;
            }
            f.push_back(trimmed(line.substr(start)));
            Rule r;
            r.byProvider = f[0] == "provider";
            r.pattern = f[1];
            // Any backend word other than sqlite, replay or access means ODBC.
            r.backend = f[2] == "sqlite"   ? Backend::Sqlite
                        : f[2] == "replay" ? Backend::Replay
                        : f[2] == "access" ? Backend::Access
                                           : Backend::Odbc;
            r.templ = f[3];
            out.push_back(std::move(r));
        }
        return out;
    }();
    return table;
}

bool ruleMatches(const Rule& rule, const std::string& provider, const std::string& driver) {
    if (rule.byProvider) {
        // Prefix test: pattern "abc" matches provider "ABC.2" but not "xABC".
        return !provider.empty() && lowered(provider).rfind(lowered(rule.pattern), 0) == 0;
    }
    if (driver.empty()) return false;
    // A "*" pattern matches any non-empty driver, so a table can end with a catch-all ODBC rule.
    return rule.pattern == "*" || lowered(driver).find(lowered(rule.pattern)) != std::string::npos;
}

// Values free of ; " ' { } and spaces, with no outer whitespace, stay bare; others get braces when
// they hold no '}', e.g. a;b becomes {a;b}, and else double quotes with inner quotes doubled, e.g.
// a}b"c becomes "a}b""c".
std::string quoteIfNeeded(const std::string& value) {
    bool plain = value.find_first_of(";\"'{} ") == std::string::npos &&
                 value == trimmed(value);
    if (plain) return value;
    if (value.find('}') == std::string::npos) return "{" + value + "}";
    std::string out = "\"";
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

namespace {

// Where each value stands in the original text (quotes included), for masking in place.
struct Span {
    // Half-open byte offsets into the original text; an empty span means there is nothing to mask.
    size_t begin = 0, end = 0;
};

// Keys are trimmed and pairs with empty keys dropped; values may be wrapped in ", ' or braces, and
// a doubled quote inside " or ' stands for one quote, while braces allow no escape. An unclosed
// quote throws DbError. When spans is given it gets exactly one entry per returned pair.
std::vector<ConnStrPair> parseWithSpans(std::string_view s, std::vector<Span>* spans) {
    std::vector<ConnStrPair> pairs;
    size_t i = 0;
    while (i < s.size()) {
        auto eq = s.find_first_of("=;", i);
        if (eq == std::string_view::npos || s[eq] == ';') {
            // A segment without "=" (or trailing text): keep it as a key with an empty value.
            std::string key = trimmed(s.substr(i, eq == std::string_view::npos ? eq : eq - i));
            if (!key.empty()) {
                pairs.push_back({key, {}});
                if (spans) spans->push_back({});  // nothing to mask
            }
            if (eq == std::string_view::npos) break;
            i = eq + 1;
            continue;
        }
        std::string key = trimmed(s.substr(i, eq - i));
        size_t j = eq + 1;
        while (j < s.size() && s[j] == ' ') ++j;
        std::string value;
        Span span{j, j};
        if (j < s.size() && (s[j] == '"' || s[j] == '\'' || s[j] == '{')) {
            char close = s[j] == '{' ? '}' : s[j];
            bool closed = false;
            for (++j; j < s.size(); ++j) {
                if (s[j] == close) {
                    // For example "a""b" yields a"b; inside braces the first '}' always closes the
                    // value.
                    if (close != '}' && j + 1 < s.size() && s[j + 1] == close) {
                        value += close;
                        ++j;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += s[j];
            }
            if (!closed) {
                throw DbError("The connection string has an unclosed quote after \"" + key + "=\".");
            }
            span.end = j;
            // Text between the closing quote and the next ';' is skipped, so in P="x"y; the y is
            // lost.
            auto semi = s.find(';', j);
            j = semi == std::string_view::npos ? s.size() : semi;
        } else {
            auto semi = s.find(';', j);
            size_t end = semi == std::string_view::npos ? s.size() : semi;
            value = trimmed(s.substr(j, end - j));
            span.end = end;
            while (span.end > span.begin && s[span.end - 1] == ' ') --span.end;
            j = end;
        }
        if (!key.empty()) {
            pairs.push_back({key, value});
            if (spans) spans->push_back(span);
        }
        // Steps past the ';'; at the end j equals the size, so i passes it and the loop ends.
        i = j + 1;
    }
    return pairs;
}

}  // namespace

std::vector<ConnStrPair> parseConnectionString(std::string_view s) { return parseWithSpans(s, nullptr); }

std::string joinConnectionString(const std::vector<ConnStrPair>& pairs) {
    std::string out;
    for (const auto& p : pairs) {
        if (!out.empty()) out += ';';
        out += p.key + "=" + quoteIfNeeded(p.value);
    }
    return out;
}

// Keys are tried in the order given, each against all pairs, so an earlier alias beats a later one
// and the first duplicate of a key wins; a missing key and an empty value both give an empty
// string.
std::string connStrValue(const std::vector<ConnStrPair>& pairs, std::initializer_list<std::string_view> keys) {
    for (auto key : keys) {
        for (const auto& p : pairs) {
            if (equalsNoCase(p.key, key)) return p.value;
        }
    }
    return {};
}

std::string maskPasswords(std::string_view connStr) {
    try {
        std::vector<Span> spans;
        auto pairs = parseWithSpans(connStr, &spans);
        std::string out(connStr);
        // Works from the last pair back so that replacements of a different length never shift the
        // offsets of spans still to be handled.
        for (size_t i = pairs.size(); i-- > 0;) {
            if (spans[i].end <= spans[i].begin) continue;
            const size_t length = spans[i].end - spans[i].begin;
            if (isPasswordKey(pairs[i].key)) {
                out.replace(spans[i].begin, length, "***");
            } else if (pairs[i].value.find('=') != std::string::npos) {
                // A connection string inside a value (Extended Properties="DSN=x;PWD=y").
                const std::string inner = maskPasswords(pairs[i].value);
                // Nothing inside needed masking, so the original text is kept as it stands.
                if (inner == pairs[i].value) continue;
                const char quote = out[spans[i].begin];
                // A ' or " quote is written back around the masked inner text.
                const bool quoted = quote == '"' || quote == '\'';
                out.replace(spans[i].begin, length, quoted ? quote + inner + quote : inner);
            }
        }
        return out;
    } catch (const DbError&) {
        // Unparsable text: mask crudely rather than show anything after a password key.
        std::string out(connStr);
        std::string low = lowered(out);
        for (const char* key : {"password", "passwd", "pwd"}) {
            size_t pos = 0;
            while ((pos = low.find(key, pos)) != std::string::npos) {
                auto eq = low.find('=', pos);
                if (eq == std::string::npos) break;
                auto semi = low.find(';', eq);
                size_t end = semi == std::string::npos ? out.size() : semi;
                out.replace(eq + 1, end - eq - 1, "***");
                low.replace(eq + 1, end - eq - 1, "***");
                // Jumps past the inserted *** so the same spot is not matched again.
                pos = eq + 4;
            }
        }
        return out;
    }
}

Translation translateConnectionString(const std::string& connStr, const ConnectOptions& options,
                                      DriverResolver resolveDriver) {
    Translation t;
    std::vector<ConnStrPair> pairs;
    try {
        pairs = parseConnectionString(connStr);
    } catch (const DbError& e) {
        t.error = e.what();
        return t;
    }
    // Parsing runs first so that a bad quote reports its own error; blank input parses to no pairs
    // and is reported here.
    if (trimmed(connStr).empty()) {
        t.error = "The connection string is empty.";
        return t;
    }
    std::string provider = connStrValue(pairs, {"Provider"});
    std::string driver = connStrValue(pairs, {"Driver"});
    const Rule* rule = nullptr;
    // The first matching rule wins, so the order of the table sets precedence.
    for (const auto& r : rules()) {
        if (ruleMatches(r, provider, driver)) {
            rule = &r;
            break;
        }
    }
    if (!rule) {
        t.error = provider.empty()
                      ? "The connection string names no provider and no ODBC driver."
                      : "No database driver here serves the provider \"" + provider + "\".";
        return t;
    }
    if (rule->backend != Backend::Odbc) {
        // For file backends the template is the key that holds the path, looked up without case.
        t.target = connStrValue(pairs, {rule->templ});
        if (t.target.empty()) {
            t.error = "The connection string names no database file (\"" + rule->templ + "=\").";
            return t;
        }
        t.backend = rule->backend;
        return t;
    }

    // A port may follow the server name after a comma: "db1,1433" gives host db1 and port 1433;
    // with no comma the port is empty.
    std::string server = connStrValue(pairs, {"Data Source", "Server", "Address", "Addr"});
    auto comma = server.find(',');
    std::string host = trimmed(server.substr(0, comma));
    std::string port = comma == std::string::npos ? std::string() : trimmed(server.substr(comma + 1));

    std::vector<ConnStrPair> out;
    // Holds lowered keys that earlier template segments consumed, so a later "*" copies only the
    // rest; Provider is never copied.
    std::set<std::string> used = {"provider"};
    std::string segments = rule->templ;
    size_t start = 0;
    // The <= comparison lets a final segment with no ';' after it be read; start is then set past
    // the end to stop.
    while (start <= segments.size()) {
        auto semi = segments.find(';', start);
        std::string seg = segments.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        start = semi == std::string::npos ? segments.size() + 1 : semi + 1;
        // "*" copies, at its place in the template, the input pairs whose keys no earlier segment
        // used.
        if (seg == "*") {
            for (const auto& p : pairs) {
                if (!used.count(lowered(p.key))) out.push_back(p);
            }
            continue;
        }
        auto eq = seg.find('=');
        if (eq == std::string::npos) continue;
        std::string key = seg.substr(0, eq), value = seg.substr(eq + 1);
        used.insert(lowered(key));
        // Only a value wrapped whole in braces with a name inside is a placeholder; any other
        // value is copied literally.
        if (value.size() > 2 && value.front() == '{' && value.back() == '}') {
            std::string name = value.substr(1, value.size() - 2);
            if (name.rfind("driver:", 0) == 0) {
                std::string hint = name.substr(7);
                value = resolveDriver ? resolveDriver(hint) : std::string();
                if (value.empty()) {
                    t.error = "The " + hint + " ODBC driver is not installed (check `odbcinst -q -d`).";
                    return t;
                }
            } else if (name == "option:oracleOdbcDriver") {
                // The options field comes first, then the environment variable when it is
                // non-empty, then the built-in default name.
                std::string wanted = options.oracleOdbcDriver;
                if (wanted.empty()) {
                    const char* env = std::getenv("WRENFORGE_ORACLE_ODBC_DRIVER");
                    wanted = env && *env ? env : "Oracle";
                }
                value = resolveDriver ? resolveDriver(wanted) : std::string();
                if (value.empty()) {
                    t.error = "No Oracle ODBC driver named \"" + wanted +
                              "\" is installed; name the installed one in WRENFORGE_ORACLE_ODBC_DRIVER.";
                    return t;
                }
            } else if (name == "host") {
                value = host;
            } else if (name == "port") {
                value = port;
            } else {
                std::string k = lowered(name);
                if (k == "user id") value = connStrValue(pairs, {"User ID", "UID", "User"});
                else if (k == "password") value = connStrValue(pairs, {"Password", "PWD"});
                else if (k == "initial catalog") value = connStrValue(pairs, {"Initial Catalog", "Database"});
                else value = connStrValue(pairs, {name});
                // All alias spellings are marked used, so a later "*" does not copy, say, UID next
                // to the translated user key.
                for (const char* alias : {"user id", "uid", "user", "password", "pwd", "initial catalog",
                                          "database", "data source", "server", "address", "addr"}) {
                    used.insert(alias);
                }
            }
            // A placeholder that resolves to empty drops its whole segment, e.g. a port segment
            // when the server named no port.
            if (value.empty()) continue;
        }
        out.push_back({key, value});
    }
    t.backend = Backend::Odbc;
    // Values are quoted by joinConnectionString when needed, so expanded values holding ';'
    // survive.
    t.target = joinConnectionString(out);
    return t;
}

}  // namespace wf::db
