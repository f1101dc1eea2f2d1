#include "reglages/Reglages.h"
#include "shell/forms/Programme.h"

#include <cstring>

// "zinna --verifier-reglages" checks the adult's settings file and ends,
// with no window; anything else starts the program.
int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--verifier-reglages") == 0)
        return verifierReglages();
    return executerProgramme(argc, argv);
}
