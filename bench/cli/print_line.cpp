// The baseline for velmora-calc's start-up: a C++ program that only prints a line.

#include <cstdio>

int main()
{
    std::fputs("(307) Benediction: mana 12, length 19 minutes, casts per 4 hours 12, total 58 minutes\n",
               stdout);
    return 0;
}
