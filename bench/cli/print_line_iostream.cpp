// A second baseline: the same line through iostream, as most C++ programs print,
// which links the C++ library as velmora-calc does.

#include <iostream>

int main()
{
    std::cout << "(307) Benediction: mana 12, length 19 minutes, casts per 4 hours 12, total 58 minutes\n";
    return 0;
}
