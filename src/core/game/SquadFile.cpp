/*
 * Reads the squad data file and fills the state's trialists, squad and opposition from it. load
 * reads only the file's first line, decodes its three-digit groups into text and splits that text
 * into lines. It checks every line's length and picture names, and only then copies the lines in
 * order into the records. Every failure becomes an Error whose message quotes the file's full name
 * through text::visible.
 */
#include "core/game/SquadFile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/game/GameState.h"
#include "core/game/PictureFiles.h"
#include "core/game/Text.h"

namespace squadfile {

namespace {

// Far more than any squad needs; a bigger file is not a squad data file.
constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

// The file's full name, fit to quote: the program may be working inside its data folder.
std::string shown(const std::filesystem::path& file) {
    // If absolute fails, the name is shown as given rather than not at all.
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file, ec);
    return text::visible((ec ? file : full.lexically_normal()).string());
}

std::string readFirstLine(const std::filesystem::path& file) {
    const std::string name = shown(file);
    std::error_code ec;
    // Status is taken once with an error code. This lets unreachable tell a path that cannot be
    // looked at apart from one that is simply missing.
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        throw Error(unreachable(file, ec));
    }
    if (std::filesystem::is_directory(status)) {
        throw Error(name + ": this is a folder, not the squad data file.");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw Error(name + ": this is not an ordinary file.");
    }
    // A size that cannot be read is not an error here; the open below decides.
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxFileSize) {
        throw Error(name + ": the file is far too large to be a squad data file.");
    }
    // Binary mode keeps a CR, which is removed by hand below, so CR LF and LF files give the same
    // line.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw Error(name + ": the squad data file cannot be opened for reading.");
    }
    std::string line;
    // Only the first line is read; anything after it is ignored.
    std::getline(in, line);
    if (in.bad()) {
        throw Error(name + ": the squad data file cannot be read.");
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // A file holding only a line break is reported as empty too.
    if (line.empty()) {
        throw Error(name + ": the squad data file is empty.");
    }
    return line;
}

// Which value of the squad data a decoded line holds, counting from 0, for messages.
std::string describeLine(std::size_t index) {
    static constexpr const char* kLadFields[kLadRecordFields] = {
        "name",    "age",      "position", "birthplace", "nickname",         "speed",   "agility",
        "stamina", "hardness", "bottle",   "influence",  "shooting",         "keeping", "heading",
        "skill",   "tackling", "passing",  "picture",    "prospects picture"};
    static constexpr const char* kOppositionFields[kOppositionRecordFields] = {
        "name", "age", "position", "played", "scored"};
    // Indexes run through the trialists' records, then the squad lads', then the opposition's. In
    // each range, dividing by the fields per record gives the record (shown from 1) and the
    // remainder picks the field name.
    const std::size_t ladLines = kLadRecordFields * (kTrialistCount + kSquadSize);
    std::string whose;
    if (index < kLadRecordFields * static_cast<std::size_t>(kTrialistCount)) {
        whose = "trialist " + std::to_string(index / kLadRecordFields + 1) + "'s " +
                kLadFields[index % kLadRecordFields];
    } else if (index < ladLines) {
        const std::size_t own = index - kLadRecordFields * kTrialistCount;
        whose = "squad lad " + std::to_string(own / kLadRecordFields + 1) + "'s " +
                kLadFields[own % kLadRecordFields];
    } else {
        const std::size_t opposing = index - ladLines;
        whose = "opposition lad " + std::to_string(opposing / kOppositionRecordFields + 1) + "'s " +
                kOppositionFields[opposing % kOppositionRecordFields];
    }
    return "line " + std::to_string(index + 1) + " (" + whose + ")";
}

}  // namespace

std::string unreachable(const std::filesystem::path& file, std::error_code error) {
    const std::string name = shown(file);
    // An empty error code also counts as missing: it means status succeeded but found nothing
    // there.
    if (!error || error == std::errc::no_such_file_or_directory) {
        return name + ": the squad data file is missing.";
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return name +
               ": the squad data file cannot be reached: its links lead round in a "
               "loop.";
    }
    if (error == std::errc::permission_denied) {
        return name +
               ": the squad data file cannot be reached: a folder on the way to it "
               "may not be searched (no permission).";
    }
    if (error == std::errc::not_a_directory) {
        return name +
               ": the squad data file cannot be reached: something on the way to it "
               "is a file, not a folder.";
    }
    return name + ": the squad data file cannot be reached (" + error.message() + ").";
}

std::string encode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    char group[4];
    for (char c : text) {
        // Each byte is read unsigned and takes exactly three digits, so byte 7 becomes "007" and
        // byte 200 stays "200".
        std::snprintf(group, sizeof group, "%03u", static_cast<unsigned char>(c));
        out += group;
    }
    return out;
}

std::string decode(std::string_view line) {
    std::string out;
    out.reserve(line.size() / 3 + 1);
    // Groups are read three characters at a time. A short last group is read as it stands, so a
    // trailing "65" gives code 65.
    for (std::size_t k = 0; k < line.size(); k += 3) {
        const std::string_view group = line.substr(k, 3);
        int code = 0;
        for (char c : group) {
            if (c < '0' || c > '9') {
                throw Error("character group " + std::to_string(k / 3 + 1) + " (\"" +
                            text::visible(group) + "\") is not a decimal number");
            }
            code = code * 10 + (c - '0');
        }
        // Three digits can reach 999, so codes above a byte are refused rather than wrapped.
        if (code > 255) {
            throw Error("character group " + std::to_string(k / 3 + 1) + " holds the code " +
                        std::to_string(code) + ", above 255");
        }
        out += static_cast<char>(static_cast<unsigned char>(code));
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each CR, LF or CR LF ends one line. The final push keeps the text after the last break,
        // so text ending in a break yields a trailing empty line, and empty text yields one empty
        // line.
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += c;
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

void load(const std::filesystem::path& file, GameState& state) {
    const std::string line = readFirstLine(file);
    std::vector<std::string> lines;
    try {
        lines = splitLines(decode(line));
    } catch (const Error& e) {
        // decode's message carries no file name, so it is added here.
        throw Error(shown(file) + ": " + e.what() + ".");
    }
    // Lines beyond kLineCount are ignored; fewer lines are refused.
    if (lines.size() < static_cast<std::size_t>(kLineCount)) {
        throw Error(shown(file) + ": the squad data decodes to " + std::to_string(lines.size()) +
                    (lines.size() == 1 ? " line" : " lines") + ", but " +
                    std::to_string(kLineCount) + " are needed.");
    }
    constexpr std::size_t kLadLines = kLadRecordFields * (kTrialistCount + kSquadSize);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kLineCount); ++i) {
        if (lines[i].size() > kLongestValue) {
            throw Error(shown(file) + ": " + describeLine(i) + " is " +
                        std::to_string(lines[i].size()) + " characters long; no value may be " +
                        "longer than " + std::to_string(kLongestValue) + ".");
        }
        // The last two fields of each lad record are its picture and its prospects picture.
        // Opposition records come after all lad lines and hold no pictures.
        const bool isPicture = i < kLadLines && i % kLadRecordFields >= kLadRecordFields - 2;
        if (isPicture && !pictures::isFileName(lines[i])) {
            throw Error(shown(file) + ": " + describeLine(i) + " (\"" + text::visible(lines[i]) +
                        "\") is not the name of a picture in the data folder.");
        }
    }

    // Every line is checked before any field is written, so a malformed file throws with state
    // untouched.
    std::size_t next = 0;
    // fill writes lines, starting from the running index next, into the fields that recordFields
    // yields, in that order.
    const auto fill = [&lines, &next](auto fields) {
        for (std::string* field : fields) {
            *field = lines[next++];
        }
    };
    // This order must match describeLine's: trialists, then squad slots, then opposition slots,
    // each counted from 1.
    for (int t = 1; t <= kTrialistCount; ++t) {
        fill(recordFields(state.trialists[t]));
    }
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        fill(recordFields(state.squad[slot]));
    }
    for (int k = 1; k <= kSquadSize; ++k) {
        fill(recordFields(state.opposition[k]));
    }
}

}  // namespace squadfile
