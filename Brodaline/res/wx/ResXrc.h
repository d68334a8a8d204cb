#pragma once

// Registers the XRC handlers and the shell's dialog templates (compiled into the program) with
// wxXmlResource, once per run.
void InitBrodalineResources();
