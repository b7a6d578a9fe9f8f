// For the page's tests, run under Node.js: what velmora::web::pageChoice gives for
// the arguments, one JSON object a line for each line of arguments read from the
// standard input (index, circle text, casts text, separator, language), separated by the
// unit separator U+001F, which no test's entry holds, as a tab or a blank may.

#include <iostream>
#include <string>
#include <vector>

#include "web/page_choice.h"

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == '\x1f') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        if (fields.size() != 5 || fields[3].size() != 1) {
            std::cerr << "expected_choice: a line needs five fields\n";
            return 2;
        }
        std::cout << velmora::web::pageChoice(std::stoi(fields[0]), fields[1], fields[2], fields[3][0],
                                              fields[4])
                  << '\n';
    }
    return 0;
}
