/*
 * Hands the command line to the authoring tool, with standard output.
 */
#include <iostream>

#include "author/command_line.h"

int main(int argc, char** argv) {
    return author::RunCommandLine(argc, argv, std::cout);
}
