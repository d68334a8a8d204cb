#pragma once

#include "Brodaline/lettering/LetterFontFiles.h"
#include "Brodaline/lettering/LetteringCommands.h"

class IInputPadHost;
class ILetterSink;
class wxWindow;

// Runs the input pad of a kind (InputPadKind) modally over the letter window: it types through
// the sink, changes the settings through the host, starts with the values and leaves its own in
// them. The extra-character picker reads its files from the DataFiles folder.
void RunInputPad(int kind, wxWindow* letterWindow, ILetterSink& sink, IInputPadHost* host, tagInputPadValues& values,
                 const DataFolderSource& dataFolder);
