#include "shell/forms/Programme.h"

int main(int argc, char **argv) { return executerProgramme(argc, argv); }
