// Built on its own by the layers test: the board's library must not hand out the headers of the
// layers above it, so the second include does not compile while the first does.
#include "board/graphe.h"
#include "scene/grapheview.h"

int main() { return 0; }
