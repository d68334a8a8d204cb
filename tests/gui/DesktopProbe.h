#pragma once

// What the desktop shows and which theme it wears, for tests of the shell's windows: read from
// the X server and the toolkit's settings, not from the program.
#include <string>

// The tooltip windows mapped on the screen now: all, or those of one top-level window (its
// toolkit widget, wxWindow::GetHandle()).
int ShownTooltips(void* topLevelWidget = nullptr);

// The toolkit's theme by name, and a new one (as the desktop's settings would change it).
std::string ToolkitTheme();
void SetToolkitTheme(const std::string& name);
