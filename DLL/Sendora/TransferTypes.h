#pragma once

#include <cstdint>

// Where the write dialogs and the File Manager may put files: the removable drives of the
// PC only, the machine only, or both. Values above 2 are refused by the exports.
enum TransferMode : int {
    TRANSFER_MODE_DRIVES = 0,
    TRANSFER_MODE_MACHINE = 1,
    TRANSFER_MODE_BOTH = 2,
};
constexpr int TRANSFER_MODE_LAST = TRANSFER_MODE_BOTH;

// The largest file a transfer reads from a disk: as large as a design file may be (patterns
// and companion files are far smaller).
constexpr std::uint64_t TRANSFER_FILE_MAX_BYTES = std::uint64_t{64} << 20;

// What a folder list shows: designs, STX patterns or ord+ files.
enum FolderListKind : int {
    FOLDER_LIST_DESIGNS = 0,
    FOLDER_LIST_STX = 1,
    FOLDER_LIST_ORDPLUS = 2,
};

// A storage of the machine: its built-in memory and the two USB flash drives plugged into it.
// 0 stands for no machine storage (the places view or a folder of the PC).
enum MachineLocation : std::uint16_t {
    MACHINE_LOCATION_NONE = 0,
    MACHINE_LOCATION_BUILTIN = 1,
    MACHINE_LOCATION_USB1 = 2,
    MACHINE_LOCATION_USB2 = 3,
};

// One machine operation of the communication worker.
enum TransferOperation : int {
    TRANSFER_LIST_FOLDER = 1,
    TRANSFER_SEND = 2,
    TRANSFER_RECEIVE = 3,
    TRANSFER_RENAME_FILES = 4,
    TRANSFER_ERASE = 5,
    TRANSFER_RENAME_FOLDERS = 7,
    TRANSFER_DELETE_TREE = 8,
};

// Result of a machine operation: 0 success, -1 the communication library cannot be loaded,
// host codes 1..13, machine codes 0x8000 + n.
namespace TransferResult {
constexpr int Success = 0;
constexpr int LibraryMissing = -1;
constexpr int NotConnected = 1;
constexpr int NotSupported = 2;
constexpr int TimeOut = 3;
constexpr int Cancelled = 4;
constexpr int PortFailed = 5;
constexpr int Reconnect = 6;
constexpr int BrokenPacket = 7;
constexpr int SendFailed = 8;
constexpr int UnknownOperation = 9;
constexpr int OutOfMemory = 10;
constexpr int NothingToTransfer = 11;
constexpr int FilesNotFound = 12;
constexpr int Silent = 13;

constexpr int MachineBase = 0x8000;
constexpr int MachineError = 0x8001;
constexpr int MachineBusy = 0x8002;
constexpr int MachineSewing = 0x8003;
constexpr int MachineBusy2 = 0x8004;
constexpr int MachineWinding = 0x8005;
constexpr int MachineLocked = 0x8006;
constexpr int MachineBusy3 = 0x8007;
constexpr int MachineMessage = 0x8008;
constexpr int MachineHelp = 0x8009;
constexpr int MachineSettingMode = 0x800A;
constexpr int MachineDialog = 0x800B;
constexpr int MachineOpeningFile = 0x800C;
constexpr int MachineFolderNotFound = 0x800D;
constexpr int MachineFileNotFound = 0x800E;
constexpr int MachineNoUsbDrive = 0x800F;
constexpr int MachineFull = 0x8010;
constexpr int PartialSend = 0x8011;
constexpr int PartialReceive = 0x8012;
constexpr int PartialErase = 0x8013;
constexpr int PartialRename = 0x8014;
constexpr int SelectFailed = 0x8015;
constexpr int CreateFolderFailed = 0x8016;
} // namespace TransferResult

// Dialog results of the exports and the modal dialogs.
constexpr int SENDORA_IDOK = 1;
constexpr int SENDORA_IDCANCEL = 2;
