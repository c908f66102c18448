/*
 * Hands the command line to RunQuillfen, whose result becomes the exit code.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) { return RunQuillfen(argc, argv); }
