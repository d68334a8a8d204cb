/*
 * Tracks the running program through one non-owning pointer.
 */
#include "Brodaline/setup/RunningProgram.h"

namespace {

const IRunningProgram* g_program = nullptr;

} // namespace

IRunningProgram::IRunningProgram() {
    g_program = this;
}

IRunningProgram::~IRunningProgram() {
    // An older program that ends must not unseat a newer one.
    if (g_program == this) {
        g_program = nullptr;
    }
}

const IRunningProgram* IRunningProgram::Current() {
    return g_program;
}
