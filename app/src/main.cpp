/*
 * Hands the command line to app_main and returns its result as the exit code.
 */
#include "vantor/app/app_main.hpp"

int main(int argc, char** argv) {
    return vantor::app::app_main(argc, argv);
}
