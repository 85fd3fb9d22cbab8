#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The readable squad source (data/squad.txt) and the lines of the squad data file it stands for.
namespace squadsource {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The values of the squad data file in order: 11 trialists, 12 squad lads and 12
// opposition lads. Throws Error naming the source line of any fault.
std::vector<std::string> squadLines(std::string_view source);

// The single encoded line of the squad data file.
std::string encodedFile(std::string_view source);

}  // namespace squadsource
