#pragma once
// The program block: single instance, application settings, the windows in
// their order of creation, and the message loop. Always ends with status 0.
int executerProgramme(int argc, char **argv);
