#pragma once

#include <functional>

#include "DLL/Sendora/MacUsbListModel.h"
#include "DLL/Sendora/PcListModel.h"

// The four ways the File Manager moves checked files: from the PC folder to a drive folder
// or a machine folder of the right-hand list (">>"), and back ("<<"). Each walks the checked
// files of its source, checks them (">>" only), asks before replacing a file the
// destination already has (Yes, No, or Cancel for every later one), moves the files,
// reports what failed grouped by cause and brings the destination list up to date. Each
// returns true when the source list's check marks are to be cleared.
class CFileManagerTransfers {
public:
    CFileManagerTransfers(CPcListModel& pc, CMacUsbListModel& right, std::function<void()> countsChanged)
        : m_pc(pc), m_right(right), m_countsChanged(std::move(countsChanged)) {}

    bool SendToDrive();
    bool SendToMachine();
    bool ReceiveFromDrive();
    bool ReceiveFromMachine();

private:
    CPcListModel& m_pc;
    CMacUsbListModel& m_right;
    std::function<void()> m_countsChanged;
};

// The most patterns the machine's built-in memory holds.
constexpr int kMaxBuiltInPatterns = 60;
