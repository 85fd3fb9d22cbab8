#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct GameState;

// The squad data file: one line of three-digit character codes ("065" is "A") that
// decodes to the lines of the squad, the trialists and the opposition squad.
namespace squadfile {

inline constexpr int kLineCount = 497;
// No value (a name, a rating, a picture's file name) is longer than this: a longer one
// would be cut short on every page it is shown on.
inline constexpr std::size_t kLongestValue = 40;
inline constexpr const char* kFileName = "sl.pxd";

// A squad data file that cannot be used; the message names the file and the fault.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every character as its code in three digits. Texts are single-byte.
std::string encode(std::string_view text);

// The reverse of encode. A last group of one or two digits is read as it stands.
// Throws Error (without a file name) on a group that is not digits or above 255.
std::string decode(std::string_view line);

// Lines end in CR LF (a lone CR or LF is accepted too); an empty line is an empty value.
std::vector<std::string> splitLines(std::string_view text);

// Reads the file and fills the trialists, the own squad and the opposition squad.
// Throws Error naming the file when it is missing, unreadable or malformed; the name and
// any bad bytes quoted are shown as visible codes.
void load(const std::filesystem::path& file, GameState& state);

// Why a file that could not be looked at is out of reach, for the start-up message:
// missing, behind a loop of links, in a folder that may not be searched, ...
std::string unreachable(const std::filesystem::path& file, std::error_code error);

}  // namespace squadfile
