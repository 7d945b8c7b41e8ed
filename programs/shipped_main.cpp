/*
 * Starts the game with the shipped build's flags.
 */
#include "programs/launcher.h"

int main(int argc, char** argv) { return ww::Launch(ww::BuildFlags::Shipped(), argc, argv); }
