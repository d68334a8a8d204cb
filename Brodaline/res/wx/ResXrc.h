#pragma once

// Registers the XRC handlers and the shell's dialog templates (compiled into the program) with
// wxXmlResource, once per run.
void InitBrodalineResources();

// The dialog templates of the language module in force come before the built-in templates of the
// same names until they are withdrawn; the module's pictures are found by ResPictures itself.
// Only a module template that fits a built-in one registered by then is used (see
// platform/wx/ModuleResources.h), so every room registers its templates first. Nothing without
// a module or templates in it.
void PutLanguageModuleTemplatesInForce();
void WithdrawLanguageModuleTemplates();
