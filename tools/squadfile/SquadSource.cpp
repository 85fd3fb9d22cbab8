/*
 * Turns a readable, line-based squad source into the squad data file's list of values and then
 * into its encoded text. squadLines reads each non-blank, non-'#' line, splits it on '|' and sorts
 * trialist, squad and opposition records into three buffers, flattening each record into
 * consecutive values. It then checks each buffer's size against the expected count and joins them
 * in a fixed order. encodedFile joins those values with CRLF and hands the text to
 * squadfile::encode.
 */
#include "SquadSource.h"

#include <sstream>

#include "core/game/GameState.h"
#include "core/game/SquadFile.h"
#include "core/game/Text.h"

namespace squadsource {

namespace {

// Strips spaces, tabs and carriage returns from both ends, so "  ab \r" gives "ab" and an
// all-blank input gives "".
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

// Always returns at least one field, and keeps empty ones, so "a||b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const auto end = line.find(separator, start);
        // On the last field end is npos, and substr clamps the oversized length to the rest of the
        // line.
        fields.push_back(trim(line.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

int wholeNumber(const std::string& s, int lineNumber) {
    // The four-digit cap keeps stoi well inside int range, so the largest accepted value is 9999.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 4) {
        throw Error("line " + std::to_string(lineNumber) + ": \"" + s + "\" is not a whole number");
    }
    return std::stoi(s);
}

}  // namespace

std::vector<std::string> squadLines(std::string_view source) {
    std::vector<std::string> trialists, squad, opposition;
    std::istringstream in{std::string(source)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::string content = trim(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        const std::vector<std::string> fields = split(content, '|');
        // front() is safe because split never returns an empty vector.
        const std::string& kind = fields.front();
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (kind == "trialist" || kind == "squad") {
            if (fields.size() != 9) {
                throw Error(where + "a lad needs 9 fields, found " + std::to_string(fields.size()));
            }
            const std::vector<std::string> ratings = words(fields[6]);
            if (ratings.size() != 12) {
                throw Error(where + "a lad needs 12 ratings, found " +
                            std::to_string(ratings.size()));
            }
            auto& into = kind == "trialist" ? trialists : squad;
            // Fields 1 to 5 go in as they are, field 6 is expanded into its 12 ratings, and fields
            // 7 and 8 follow.
            into.insert(into.end(), fields.begin() + 1, fields.begin() + 6);
            into.insert(into.end(), ratings.begin(), ratings.end());
            into.push_back(fields[7]);
            into.push_back(fields[8]);
        } else if (kind == "opposition") {
            if (fields.size() != 6) {
                throw Error(where + "an opposition lad needs 6 fields, found " +
                            std::to_string(fields.size()));
            }
            opposition.insert(opposition.end(), fields.begin() + 1, fields.begin() + 4);
            // Played and scored are stored as the game writes numbers, with a leading blank.
            opposition.push_back(text::number(wholeNumber(fields[4], lineNumber)));
            opposition.push_back(text::number(wholeNumber(fields[5], lineNumber)));
        } else {
            throw Error(where + "unknown kind \"" + kind + "\"");
        }
    }
    const auto check = [](const std::vector<std::string>& lines, int lads, int columns,
                          const char* what) {
        // The count in the message is truncated, so 20 values with 19 columns reports 1 lad.
        if (lines.size() != static_cast<std::size_t>(lads * columns)) {
            throw Error(std::string("expected ") + std::to_string(lads) + " " + what + ", found " +
                        std::to_string(lines.size() / static_cast<std::size_t>(columns)));
        }
    };
    check(trialists, kTrialistCount, kLadRecordFields, "trialists");
    check(squad, kSquadSize, kLadRecordFields, "squad lads");
    check(opposition, kSquadSize, kOppositionRecordFields, "opposition lads");

    // The output order is trialists, squad, opposition, whatever order the source lines came in.
    std::vector<std::string> lines = std::move(trialists);
    lines.insert(lines.end(), squad.begin(), squad.end());
    lines.insert(lines.end(), opposition.begin(), opposition.end());
    return lines;
}

std::string encodedFile(std::string_view source) {
    std::string text;
    for (const std::string& line : squadLines(source)) {
        // Separators go only between values, so there is no trailing CRLF.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return squadfile::encode(text);
}

}  // namespace squadsource
