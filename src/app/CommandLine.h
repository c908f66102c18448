#pragma once
// The `quillfen` command: parses the command line and runs the window, a headless run or a
// preference command. Returns the process exit code.
int RunQuillfen(int argc, char** argv);
