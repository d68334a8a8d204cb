#pragma once

#include <span>

#include "Brodaline/setup/MachineHoops.h"

// What the screens read of the running program without reaching into the shell: the machine's
// hoop list and the interface language. The application object is the running program; there
// is at most one at a time.
class IRunningProgram {
public:
    IRunningProgram(const IRunningProgram&) = delete;
    IRunningProgram& operator=(const IRunningProgram&) = delete;

    // The running program, or null (tests without an application object).
    static const IRunningProgram* Current();

    // The hoops the machine type offers, in gallery order.
    virtual std::span<const machine_hoop_info> HoopList() const = 0;
    // The interface language (kLanguageEnglish, kLanguageJapanese).
    virtual int Language() const = 0;

protected:
    // The newest program becomes the running one until it ends.
    IRunningProgram();
    virtual ~IRunningProgram();
};
