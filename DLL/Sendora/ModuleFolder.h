#pragma once

#include <filesystem>

// The folder of the shared library or program that holds the given code address: the
// transfer library finds its language module and the machine communication library beside
// itself. Empty when the system cannot tell.
std::filesystem::path ModuleFolderOf(const void* address);
