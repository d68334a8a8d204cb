// The shared room reaching up to a screen.
#include "Brodaline/lettering/LetteringPlacement.h"
