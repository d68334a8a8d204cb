#pragma once

#include <utility>

// The Connection Settings dialog without its window: USB (0) or wireless LAN (1), and which
// controls that choice enables. The machine list of the wireless LAN is never filled and
// "Search" finds nothing, so only USB can be confirmed. Nothing is stored or handed back.
class CComSetModel {
public:
    static constexpr int kUsb = 0;
    static constexpr int kWirelessLan = 1;

    explicit CComSetModel(int type = kUsb) : m_type(type == kWirelessLan ? kWirelessLan : kUsb) {}

    void ChooseUsb() { m_type = kUsb; }
    void ChooseWirelessLan() { m_type = kWirelessLan; }
    void SetRowSelected(bool selected) { m_rowSelected = selected; }

    int Type() const { return m_type; }
    bool SearchEnabled() const { return m_type == kWirelessLan; }
    bool ListEnabled() const { return m_type == kWirelessLan; }
    bool OkEnabled() const { return m_type == kUsb || m_rowSelected; }

    // The widths of the "Sewing Machine Name" and "IP Address" columns in a list this wide.
    static std::pair<int, int> ColumnWidths(int clientWidth) {
        return {4 * (clientWidth / 7), 3 * (clientWidth / 7)};
    }

private:
    int m_type;
    bool m_rowSelected = false;
};
