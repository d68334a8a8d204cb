#pragma once
// A screen that reaches into the shell.
#include "Brodaline/app/BrodalineDoc.h"
#include "Brodaline/setup/HoopTable.h"
