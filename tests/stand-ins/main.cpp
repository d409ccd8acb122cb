// The stand-in as a program of its own, for tests outside the core (the page's end-to-end runs):
// prints its address on the first line and serves until its standard input ends.

#include <cstdio>
#include <iostream>
#include <string>

#include "stand_in.hpp"

int main() {
    vantor::stand_in::Server server;
    std::printf("%s\n", server.address().c_str());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
