#pragma once

// Whether the machine can take a file now, from its status: the transfer result a machine
// state (status item 3) or a machine screen (item 4) refuses a send with, 0 when it does not.
int MachineStateRefusal(int state);
int MachineScreenRefusal(int screen);
