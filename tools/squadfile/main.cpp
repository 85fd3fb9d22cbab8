// mudlarks-squadfile SOURCE OUTPUT: writes the squad data file for the readable source.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "SquadSource.h"

// Returns 2 on wrong usage and 1 on any failure. Both files are opened in binary mode, so CR bytes
// reach the parser, where trim strips them.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s data/squad.txt data/sl.pxd\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be opened\n", argv[1]);
        return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        const std::string encoded = squadsource::encodedFile(source);
        // The output is opened only after encoding succeeds, so a faulty source leaves an existing
        // output file untouched.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << encoded;
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 1;
        }
    } catch (const squadsource::Error& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
