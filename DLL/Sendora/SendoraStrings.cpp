// The transfer library's built-in English string table. Each entry is a resource id and its
// UTF-8 text; the language module supplies other texts under the same ids. Keep the ids
// ascending.
#include "DLL/Sendora/SendoraTexts.h"

namespace {

// Shared by 12520, 12521, 12543 and 12544, so a change of wording here changes four messages at
// once. An id that needs a wording of its own takes its own literal in the table, and the other
// three stay as they are.
constexpr const char* kMachineError = "Data transfer failed due to an error on the machine.";
// Stands under 12522, 12524 and 12527, which line up with the three busy codes of TransferTypes.h:
// 0x8002, 0x8004 and 0x8007. The codes are distinct there; only the English text is common to
// them.
constexpr const char* kMachineBusy = "The machine is temporary busy.\nStart data transfer later.";
// Used by 12512, 12533, 12534 and 13700. The first lines up with the host code FilesNotFound (12),
// the next two with the machine codes 0x800D and 0x800E, so a new wording has to suit a missing
// folder as well as a missing file.
constexpr const char* kFilesNotFound = "Files are not found.";
// Seven ids carry this text: 13500 to 13503 and 13505 to 13507. They are separate entries, so a
// language module can word each one differently even though the English is the same.
constexpr const char* kPleaseWait = "Please wait...";

// The error texts keep step with the result codes of TransferTypes.h: host code n has 12500 + n
// and machine code 0x8000 + n has 12520 + n. A time-out (3) is 12503, and a machine winding a
// bobbin (0x8005) is 12525. Codes 4 (cancelled) and 13 (silent) have no entry. A new code
// therefore needs its text at the matching id. Text 13511 starts with a space because it is made
// to follow a file name. Long texts are split into adjacent literals that the compiler joins
// without a blank, so the blank between two words has to stand inside one of the pieces.
const platform::TextEntry kEnglish[] = {
    {12500, "No defined error."},
    {12501, "Connect the machine and PC with the USB cable.\nMake sure that the machine is turned on before "
            "connecting with the PC."},
    {12502, "This application does not support the connected machine."},
    {12503, "Communication time out."},
    {12505, "Failed to initialize communication port."},
    {12506, "Reconnect the USB cable."},
    {12507, "Received broken packet."},
    {12508, "Failed to send a packet."},
    {12509, "Invalid command is received."},
    {12510, "Failed to allocate memory."},
    {12511, "The broken file was found."},
    {12512, kFilesNotFound},

    {12520, kMachineError},
    {12521, kMachineError},
    {12522, kMachineBusy},
    {12523, "The machine is now sewing.\nStart communication after the sewing is finished."},
    {12524, kMachineBusy},
    {12525, "The machine is winding a bobbin.\nStart communication after the bobbin winding is finished."},
    {12526, "The machine is locked.\nStart communication after unlock the machine."},
    {12527, kMachineBusy},
    {12528, "Message is displayed on the machine.\nClose the message before starting data transfer."},
    {12529, "Help window is open on the machine.\nClose the help window before starting data transfer."},
    {12530, "Setting mode window is open on the machine.\nClose the setting mode window before starting data "
            "transfer."},
    {12531, "Dialog box is open on the machine.\nClose the dialog box before starting data transfer."},
    {12532, "The machine is opening/saving a file.\nStart data transfer after opening/saving the file is "
            "completed."},
    {12533, kFilesNotFound},
    {12534, kFilesNotFound},
    {12535, "USB flash drive is not connected to the machine."},
    {12536, "The file cannot be saved. Short of memory space in the machine"},
    {12537, "The machine failed to save the file."},
    {12538, "The machine failed to open the file."},
    {12539, "The machine failed to delete the file."},
    {12540, "The machine failed to rename the file."},
    {12541, "The machine failed to select the file."},
    {12542, "The machine failed to create the folder."},
    {12543, kMachineError},
    {12544, kMachineError},
    {12545, "Data transfer failed because the mode of the PC and the machine is different."},
    {12546, "Data transfer is interrupted.\nMove the carriage to the home position, and start the data transfer."},
    {12547, "The straight stitch needle plate is attached. Replace it with the zigzag stitch needle plate and "
            "start data transfer."},
    {12548, "The machine is set for dual feed sewing. Cancel dual feed setting and start data transfer."},
    {12549, "Needle plate is not attached to the machine. Start data transfer after attaching the needle plate "
            "to the machine."},
    {12550, "The needle is in the down position. Start data transfer after raising the needle."},
    {12551, "The machine is set for twin needle sewing. Cancel twin needle setting and start data transfer."},
    {12552, "Resume the last sewn pattern, or cancel pattern resuming and start data transfer."},

    {13000, "Design List"},
    {13001, "Send Designs"},
    {13002, "Receive Designs"},
    {13003, "Delete Designs"},
    {13005, "Rename"},
    {13006, "Delete Folder"},
    {13007, "Transferring Data"},
    {13010, "Name"},
    {13020, "Documents"},
    {13021, "Computer"},
    {13022, "Desktop"},
    {13023, "Machine"},
    {13024, "Built-in"},
    {13025, "USB flash drive 1"},
    {13026, "USB flash drive 2"},
    {13027, "Not connected"},
    {13030, "Confirm Deleting"},
    {13031, "Save As"},
    {13032, "Error"},
    {13033, "Confirm"},
    {13034, "Communication Error"},
    {13040, "New Folder"},
    {13050, "Sewing Machine Name"},
    {13051, "IP Address"},

    {13500, kPleaseWait},
    {13501, kPleaseWait},
    {13502, kPleaseWait},
    {13503, kPleaseWait},
    {13505, kPleaseWait},
    {13506, kPleaseWait},
    {13507, kPleaseWait},
    {13510, "Are you sure you want to delete the selected file(s)/folder(s)?"},
    {13511, " already exists.\nDo you want to replace it?"},
    {13512, "Connect the machine or USB flash drive to the PC. \nMake sure that the machine is turned on before "
            "connecting with the PC."},
    {13513, "Connect USB flash drive to the PC."},
    {13514, "Connect the machine to the PC. \nMake sure that the machine is turned on before connecting with the "
            "PC."},
    {13520, "Enter a file/foder name."},
    {13521, "You must type a file/folder name."},
    {13523, "A file/folder name cannot contain any of the following characters:\n \\ / : * ? \" < > |"},
    {13524, "This file/folder name is a reserved device name.\nPlease choose another name."},
    {13525, "Exceeding maximum CS."},
    {13526, "There is an error in a file."},
    {13531, "It has been included in the letter can not be displayed on the sewing machine.\nPlease change the "
            "name."},
    {13533, "Ordinary sewing mode will be changed to Embroidery mode.\nBe sure to use the proper foot.\nDo you "
            "still want to send the data?"},
    {13700, kFilesNotFound},
};

} // namespace

// The table has static storage, so the returned span stays valid for as long as the library is
// loaded and a caller can keep it without copying the entries.
std::span<const platform::TextEntry> SendoraEnglishTexts() {
    // The span takes its length from the array's type, so an added entry is counted without a
    // number to update.
    return kEnglish;
}
