/*
 * Starts the game with the full build's flags.
 */
#include "programs/launcher.h"

int main(int argc, char** argv) { return ww::Launch(ww::BuildFlags::Full(), argc, argv); }
