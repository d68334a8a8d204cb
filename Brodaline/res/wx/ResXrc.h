#pragma once

// Registers the XRC handlers and the shell's dialog templates (compiled into the program) with
// wxXmlResource, once per run.
void InitBrodalineResources();

// The dialog templates of the language module in force come before every built-in template of
// the same name (of any room, whenever it is registered) until they are withdrawn; the module's
// pictures are found by ResPictures itself. Nothing without a module or templates in it.
void PutLanguageModuleTemplatesInForce();
void WithdrawLanguageModuleTemplates();
