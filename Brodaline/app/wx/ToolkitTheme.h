#pragma once

#include <string>

// The desktop theme the toolkit draws with: a theme forced on the toolkit through its environment
// (GTK_THEME, "Name" or "Name:variant"), else the one its settings name; empty when the toolkit
// tells none.
std::u16string ToolkitThemeName();
