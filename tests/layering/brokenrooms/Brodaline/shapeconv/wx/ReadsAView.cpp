// A shape dialog that reaches a room above it.
#include "Brodaline/views/EmbPrint.h"
#include "Brodaline/res/BrodalineTexts.h"
