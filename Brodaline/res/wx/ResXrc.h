#pragma once

// Registers the XRC handlers and the program's dialog templates (every res/xrc/*.xrc, compiled
// into the program) with wxXmlResource, once per run.
void InitBrodalineResources();
