/*
 * Hands the command line to vx::runGame, whose result becomes the process's exit status.
 */
#include "app/gameloop.h"

int main(int argc, char** argv) {
    return vx::runGame(argc, argv);
}
