/*
 * Writes and reads the saved-season text: a header, the resume page, the draws' state, then named
 * sections of "key value" lines and a closing "end". The visitor templates walk every field in one
 * fixed order with either Writer, which appends lines, or Reader, which expects the same key on
 * each line and checks each value's range. Because both archives run through the same walk, the
 * written order and the read order always match. Reader throws Error at the first mismatch, and
 * read then checks rules that span several values.
 */
#include "core/save/SaveFile.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <set>
#include <utility>

#include "core/game/NewGame.h"
#include "core/game/PictureFiles.h"

namespace save {

namespace {

// Anything over 4 MiB is refused before any line is parsed.
constexpr std::size_t kMaxFileSize = 4u * 1024u * 1024u;
constexpr std::size_t kTextLimit = 256;          // any one text the game keeps
constexpr std::size_t kLongTextLimit = 2048;     // a season's top scorers, all named
constexpr std::size_t kRandomLimit = 16 * 1024;  // the draws' state, written by the game
constexpr int kMostSeasons = 10000;
constexpr int kMostInASeason = 1000;  // appearances, goals, days: far past any season

// Only these four pages can be written or read as the resume place; the words are what the file
// holds.
const std::pair<Screen, const char*> kResumePlaces[] = {
    {Screen::MainMenu, "main-menu"},
    {Screen::RoundResults, "round-results"},
    {Screen::MidweekNews, "midweek-news"},
    {Screen::EndOfSeason, "end-of-season"},
};

// The names of a lad's nineteen record lines, in the order of recordFields().
constexpr std::array<const char*, kLadRecordFields> kLadFields = {
    "name",    "age",      "position", "birthplace", "nickname",        "speed",   "agility",
    "stamina", "hardness", "bottle",   "influence",  "shooting",        "keeping", "heading",
    "skill",   "tackling", "passing",  "picture",    "prospectsPicture"};
// Fields from index 17 on, "picture" and "prospectsPicture", go through picture(), so reading
// checks them against the picture files.
constexpr std::size_t kFirstPicture = 17;

constexpr std::array<const char*, kOppositionRecordFields> kOppositionFields = {
    "name", "age", "position", "played", "scored"};

constexpr std::array<const char*, 7> kTableColumnNames = {
    "played", "won", "drawn", "lost", "goalsFor", "goalsAgainst", "points"};

// key("squad", 3, "name") gives "squad.3.name".
std::string key(const std::string& stem, int index, const char* field) {
    return stem + "." + std::to_string(index) + "." + field;
}

// Keeps every value on one line: a quote or backslash gets a backslash before it, and bytes below
// 0x20 or from 0x7f up become \xHH in capitals, so a tab (0x09) is written \x09.
std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Five bytes hold the four characters of "\xHH" and the terminating null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

class Writer {
  public:
    void section(const char* name) { out += std::string("[") + name + "]\n"; }
    // The limits are unused when writing; the signatures match Reader's so the same visitor
    // templates compile with both.
    void number(const std::string& name, int& value, int, int) {
        line(name, std::to_string(value));
    }
    void flag(const std::string& name, bool& value) { line(name, value ? "yes" : "no"); }
    void text(const std::string& name, std::string& value, std::size_t) {
        line(name, inQuotes(value));
    }
    void picture(const std::string& name, std::string& value) { text(name, value, kTextLimit); }
    // A screen outside kResumePlaces writes no line at all, and reading such a file back fails at
    // this key.
    void place(const std::string& name, Screen& screen) {
        for (const auto& [where, word] : kResumePlaces) {
            if (where == screen) {
                line(name, word);
            }
        }
    }

    std::string out;

  private:
    void line(const std::string& name, const std::string& value) {
        out += name + " " + value + "\n";
    }
};

class Reader {
  public:
    explicit Reader(std::string_view text) : m_text(text) {}

    void section(const char* name) {
        const std::string expected = std::string("[") + name + "]";
        if (nextLine() != expected) {
            fail("the part \"" + expected + "\" is missing");
        }
    }

    void number(const std::string& name, int& value, int least, int most) {
        const std::string_view found = valueOf(name);
        int read = 0;
        // The whole value must parse: "12x" fails because end stops short, and "-3" parses but
        // falls below a least of 0.
        const auto [end, error] = std::from_chars(found.data(), found.data() + found.size(), read);
        if (error != std::errc() || end != found.data() + found.size() || read < least ||
            read > most) {
            fail(name + " should be a whole number from " + std::to_string(least) + " to " +
                 std::to_string(most) + ", but it is " + shown(found));
        }
        value = read;
    }

    void flag(const std::string& name, bool& value) {
        const std::string_view found = valueOf(name);
        if (found != "yes" && found != "no") {
            fail(name + " should be yes or no, but it is " + shown(found));
        }
        value = found == "yes";
    }

    void text(const std::string& name, std::string& value, std::size_t longest) {
        const std::string_view found = valueOf(name);
        // The value must open and close with a quote; a lone quote has size 1 and fails.
        if (found.size() < 2 || found.front() != '"' || found.back() != '"') {
            fail(name + " should be a text in double quotes");
        }
        std::string read;
        for (std::size_t i = 1; i + 1 < found.size(); ++i) {
            char c = found[i];
            const auto byte = static_cast<unsigned char>(c);
            // Inside the quotes a raw quote or unprintable byte fails, since Writer always escapes
            // them; a backslash passes on to the escape handling.
            if (c == '"' || byte < 0x20 || byte >= 0x7f) {
                fail(name + " has a character the game writes only as an escape");
            }
            if (c == '\\') {
                // Fails when the backslash is the last character before the closing quote.
                if (i + 2 >= found.size()) {
                    fail(name + " ends in the middle of an escape");
                }
                const char kind = found[++i];
                if (kind == '"' || kind == '\\') {
                    c = kind;
                } else if (kind == 'x' && i + 3 < found.size() && hexDigit(found[i + 1]) >= 0 &&
                           hexDigit(found[i + 2]) >= 0) {
                    // "\x4A" gives 4 * 16 + 10 = 74.
                    c = static_cast<char>(hexDigit(found[i + 1]) * 16 + hexDigit(found[i + 2]));
                    i += 2;
                } else {
                    fail(name + " has an escape the game does not write");
                }
            }
            read += c;
            // The limit counts decoded characters, so "\x09" counts as one.
            if (read.size() > longest) {
                fail(name + " is longer than " + std::to_string(longest) + " characters");
            }
        }
        value = std::move(read);
    }

    void picture(const std::string& name, std::string& value) {
        text(name, value, kTextLimit);
        if (!pictures::isFileName(value)) {
            fail(name + " is not the name of a picture in the data folder");
        }
    }

    void place(const std::string& name, Screen& screen) {
        const std::string_view found = valueOf(name);
        for (const auto& [where, word] : kResumePlaces) {
            if (found == word) {
                screen = where;
                return;
            }
        }
        fail(name + " is not a place a season goes on from: " + shown(found));
    }

    void header() {
        if (nextLine() != "Mudlarks saved season") {
            fail("it does not start as a saved season does");
        }
        int version = 0;
        const std::string_view line = nextLine();
        if (!line.starts_with("version ")) {
            fail("the version is missing");
        }
        // The number starts after the 8 characters of "version ".
        const std::string_view number = line.substr(8);
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), version);
        if (error != std::errc() || end != number.data() + number.size() || version < 1) {
            fail("the version is not a version number");
        }
        // A newer version gets its own message, not the damaged-file one, though it still throws
        // Error.
        if (version > kVersion) {
            throw Error(
                "The saved season was made by a newer version of Mudlarks (save "
                "version " +
                std::to_string(version) + "), which this one cannot read.");
        }
    }

    void finish() {
        if (nextLine() != "end") {
            fail("the end of the file is missing");
        }
        // After "end" only newlines, carriage returns and blanks may follow.
        while (m_at < m_text.size()) {
            if (m_text[m_at] != '\n' && m_text[m_at] != '\r' && m_text[m_at] != ' ') {
                fail("there is more after its end");
            }
            ++m_at;
        }
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw Error("The saved season is damaged: " + why + ".");
    }

  private:
    // Splits at '\n' and drops a trailing '\r', so files with CRLF endings read the same; m_line
    // counts the lines taken, for the messages.
    std::string_view nextLine() {
        if (m_at >= m_text.size()) {
            fail("it stops early, at line " + std::to_string(m_line + 1));
        }
        std::size_t end = m_text.find('\n', m_at);
        if (end == std::string_view::npos) {
            end = m_text.size();
        }
        std::string_view line = m_text.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        m_at = end + 1;
        ++m_line;
        return line;
    }

    std::string_view valueOf(const std::string& name) {
        const std::string_view line = nextLine();
        // The key must be followed by exactly one blank: "round" does not match a line "rounds 3".
        // "name " with nothing after gives an empty value.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ') {
            fail("the line for " + name + " is not where it belongs (line " +
                 std::to_string(m_line) + ")");
        }
        return line.substr(name.size() + 1);
    }

    // Shows at most 40 characters, each unprintable byte as '?', and adds "..." when the value is
    // longer.
    static std::string shown(std::string_view value) {
        std::string out = "\"";
        for (std::size_t i = 0; i < value.size() && i < 40; ++i) {
            const auto byte = static_cast<unsigned char>(value[i]);
            out += byte >= 0x20 && byte < 0x7f ? value[i] : '?';
        }
        return out + (value.size() > 40 ? "...\"" : "\"");
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 0;
};

template <typename Archive>
void visitLad(Archive& a, const std::string& stem, int index, Lad& lad) {
    // recordFields yields the lad's fields in a fixed order that kLadFields names, so the two must
    // list the same nineteen fields in the same order.
    const auto fields = recordFields(lad);
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f >= kFirstPicture) {
            a.picture(key(stem, index, kLadFields[f]), *fields[f]);
        } else {
            a.text(key(stem, index, kLadFields[f]), *fields[f], kTextLimit);
        }
    }
    SeasonFigures& season = lad.season;
    a.number(key(stem, index, "seasonPlayed"), season.played, 0, kMostInASeason);
    a.number(key(stem, index, "seasonScored"), season.scored, 0, kMostInASeason);
    a.number(key(stem, index, "seasonAssists"), season.assists, 0, kMostInASeason);
    a.number(key(stem, index, "seasonManOfTheMatch"), season.manOfTheMatch, 0, kMostInASeason);
    // ratingTotal may reach ten times kMostInASeason, since each rated match can add up to 10.
    a.number(key(stem, index, "ratingTotal"), season.ratingTotal, 0, 10 * kMostInASeason);
    a.number(key(stem, index, "ratedMatches"), season.ratedMatches, 0, kMostInASeason);
    a.flag(key(stem, index, "unavailable"), lad.unavailable);
    a.number(key(stem, index, "lastRating"), lad.lastRating, 0, 10);
    a.flag(key(stem, index, "playedThisMatch"), lad.playedThisMatch);
}

template <typename Archive>
void visitGame(Archive& a, GameState& s) {
    // The order of these calls is the file's order; moving or adding a field changes what write
    // produces and what read expects alike.
    a.section("league");
    for (int i = 1; i <= kClubCount; ++i) {
        TableRow& row = s.table[i];
        a.text(key("table", i, "name"), row.name, 15);
        for (std::size_t c = 0; c < row.numbers.size(); ++c) {
            a.number(key("table", i, kTableColumnNames[c]), row.numbers[c], 0, 999);
        }
        a.flag(key("table", i, "own"), row.own);
    }
    a.text("ownClubName", s.ownClubName, 15);
    // round may be one past kRounds, once the last round has been played.
    a.number("round", s.round, 1, kRounds + 1);
    a.number("returnLegIndex", s.returnLegIndex, 1, kClubCount);
    for (int r = 1; r <= kRounds; ++r) {
        a.text("result." + std::to_string(r), s.results[r], 16);
        a.number("ownPosition." + std::to_string(r), s.ownPositions[r], 0, kClubCount);
    }

    a.section("fixture");
    a.text("opponentName", s.opponentName, 15);
    a.text("homeTeamName", s.homeTeamName, 15);
    a.text("awayTeamName", s.awayTeamName, 15);
    a.text("opponentTableRow", s.opponentTableRow, 64);
    a.number("pitch", s.pitch, 1, 5);
    a.number("seasonDay", s.seasonDay, 0, kMostInASeason);
    a.text("scout.morale", s.scout.morale, kTextLimit);
    a.text("scout.tackling", s.scout.tackling, kTextLimit);
    a.text("scout.style", s.scout.style, kTextLimit);
    a.text("scout.marking", s.scout.marking, kTextLimit);
    a.text("scout.shooting", s.scout.shooting, kTextLimit);
    a.number("scout.bestOpponent", s.scout.bestOpponent, 0, kMatchDaySquad);
    a.number("excuse", s.excuse, 0, 7);

    a.section("squad");
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        visitLad(a, "squad", slot, s.squad[slot]);
    }
    for (int k = 1; k <= kSubstitutes; ++k) {
        a.flag("substituteUsed." + std::to_string(k), s.substituteUsed[k]);
    }
    a.flag("substitutionMode", s.substitutionMode);
    for (int i = 0; i < kTalkInstructions; ++i) {
        a.number("teamTalk." + std::to_string(i + 1), s.teamTalk[i], 0, 3);
    }

    a.section("trialists");
    for (int t = 1; t <= kTrialistCount; ++t) {
        visitLad(a, "trialist", t, s.trialists[t]);
    }
    for (int o = 1; o <= kTrialistOffers; ++o) {
        a.number("trialistOffer." + std::to_string(o), s.trialistOffers[o], 1, 10);
    }
    a.flag("trialistSigned", s.trialistSigned);
    a.number("chosenTrialist", s.chosenTrialist, 0, kTrialistCount);

    a.section("opposition");
    for (int k = 1; k <= kSquadSize; ++k) {
        OppositionLad& lad = s.opposition[k];
        const auto fields = recordFields(lad);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            a.text(key("opposition", k, kOppositionFields[f]), *fields[f], kTextLimit);
        }
        a.number(key("opposition", k, "appearances"), lad.appearances, 0, kMostInASeason);
        a.number(key("opposition", k, "goals"), lad.goals, 0, kMostInASeason);
    }
    for (int k = 1; k <= kMatchDaySquad; ++k) {
        a.text("opponentName." + std::to_string(k), s.opponentNames[k], kTextLimit);
    }

    a.section("week");
    // Goals stop at 8, the cap past which Match scores no more.
    a.number("homeGoals", s.homeGoals, 0, 8);
    a.number("awayGoals", s.awayGoals, 0, 8);
    a.number("homeShots", s.homeShots, 0, 99);
    a.number("awayShots", s.awayShots, 0, 99);
    a.number("ownShotsSaved", s.ownShotsSaved, 0, 99);
    a.number("oppShotsSaved", s.oppShotsSaved, 0, 99);
    for (int k = 1; k <= kMatchDaySquad; ++k) {
        a.number("opponentRating." + std::to_string(k), s.opponentRatings[k], 0, 10);
    }
    a.number("manOfTheMatchNumber", s.manOfTheMatchNumber, 0, 5);
    a.number("lastRound.round", s.lastRound.round, 0, kRounds);
    for (int line = 1; line <= 5; ++line) {
        ResultLine& result = s.lastRound.lines[line];
        a.text(key("lastRound", line, "homeClub"), result.homeClub, 15);
        a.number(key("lastRound", line, "homeGoals"), result.homeGoals, 0, 99);
        a.text(key("lastRound", line, "awayClub"), result.awayClub, 15);
        a.number(key("lastRound", line, "awayGoals"), result.awayGoals, 0, 99);
    }
    a.flag("lastRound.opponentNotFound", s.lastRound.opponentNotFound);
    a.number("newsItem", s.newsItem, 0, 11);
    a.text("news", s.news, kTextLimit);

    a.section("coach");
    a.text("coachForename", s.coachForename, kTextLimit);
    a.text("coachSurname", s.coachSurname, kTextLimit);
    a.number("profileSlot", s.profileSlot, 1, kSquadSize);
    a.text("profileMood", s.profileMood, kTextLimit);
}

template <typename Archive>
void visitHistory(Archive& a, SeasonHistory& history) {
    a.section("history");
    // When writing, count is the real size and resize changes nothing; when reading, number
    // overwrites count and resize makes room before the records are read into it.
    int count = static_cast<int>(history.seasons.size());
    a.number("seasons", count, 0, kMostSeasons);
    history.seasons.resize(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        SeasonRecord& record = history.seasons[static_cast<std::size_t>(i - 1)];
        // Seasons are numbered from 1 in the file and stored from 0 in the vector.
        a.number(key("season", i, "number"), record.season, 1, kMostSeasons);
        a.number(key("season", i, "position"), record.position, 0, kClubCount);
        a.number(key("season", i, "points"), record.points, 0, 3 * kRounds);
        a.text(key("season", i, "champions"), record.champions, 15);
        a.text(key("season", i, "topScorers"), record.topScorers, kLongTextLimit);
        a.number(key("season", i, "topScorerGoals"), record.topScorerGoals, 0, kMostInASeason);
    }
}

// What must hold across values, beyond each value's own range.
void checkTheWhole(const Reader& reader, const SavedSeason& saved) {
    // Checks three rules: exactly one row carries the own flag, each club's name matches exactly
    // one table row, and the trialists on offer are all different.
    const GameState& s = saved.state;
    int ownRows = 0;
    for (int i = 1; i <= kClubCount; ++i) {
        ownRows += s.table[i].own ? 1 : 0;
    }
    if (ownRows != 1) {
        reader.fail("the table should have the own club's row once");
    }
    for (int c = 1; c <= kClubCount; ++c) {
        int rows = 0;
        for (int i = 1; i <= kClubCount; ++i) {
            rows += s.table[i].isClub(s.clubs[c].name) ? 1 : 0;
        }
        if (rows != 1) {
            reader.fail("the table should have one row for " + s.clubs[c].name);
        }
    }
    // The set drops repeats from slot 1 on, so offers 2, 5, 2 give a set of two and fail.
    const std::set<int> offers(s.trialistOffers.begin() + 1, s.trialistOffers.end());
    if (offers.size() != kTrialistOffers) {
        reader.fail("the three trialists on offer should be three different lads");
    }
}

}  // namespace

bool canResumeAt(Screen screen) {
    for (const auto& [where, word] : kResumePlaces) {
        if (where == screen) {
            return true;
        }
    }
    return false;
}

std::string write(const SavedSeason& season) {
    // The copy exists because the visitors take non-const references, which they share with
    // Reader.
    SavedSeason copy = season;
    Writer w;
    w.out = "Mudlarks saved season\nversion " + std::to_string(kVersion) + "\n";
    // The resume and random lines follow the header in the order read takes them.
    w.place("resume", copy.resumeAt);
    w.text("random", copy.randomState, kRandomLimit);
    visitGame(w, copy.state);
    visitHistory(w, copy.history);
    w.out += "end\n";
    return w.out;
}

SavedSeason read(std::string_view text) {
    if (text.empty()) {
        throw Error("The saved season is damaged: the file is empty.");
    }
    if (text.size() > kMaxFileSize) {
        throw Error("The saved season is damaged: the file is far too large to be one.");
    }
    Reader r(text);
    SavedSeason saved;
    r.header();
    r.place("resume", saved.resumeAt);
    r.text("random", saved.randomState, kRandomLimit);
    // The clubs are set up because no club list is read from the file, and checkTheWhole matches
    // table rows against those clubs' names.
    setUpClubs(saved.state);
    visitGame(r, saved.state);
    visitHistory(r, saved.history);
    r.finish();
    // The cross checks run only after finish, once every line has parsed.
    checkTheWhole(r, saved);
    return saved;
}

}  // namespace save
