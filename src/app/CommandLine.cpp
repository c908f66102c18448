#include "app/CommandLine.h"

int RunQuillfen(int, char**) { return 0; }
