#pragma once

#include <memory>
#include <string>

class CEmbCtrl;
class CEmbData;

// What the layout printing needs of the document it prints: its placed designs, its title
// for the header line, and the one edit printing makes, moving every design back inside the
// hoop. A print job holds it for as long as it runs (the print preview included).
class IPrintableLayout {
public:
    virtual ~IPrintableLayout() = default;

    virtual CEmbCtrl& GetPrintLayout() = 0;
    virtual std::u16string GetPrintTitle() const = 0;
    // Moves every design that sticks out of the hoop back inside (CEmbCtrl::FitAllIntoHoop)
    // as an edit of the document: only when something moved is an undo record pushed and the
    // document marked modified. True when something moved.
    virtual bool FitAllIntoHoop() = 0;
};

// FitAllIntoHoop on a layout, telling whether any design moved.
bool FitLayoutIntoHoop(CEmbCtrl& layout);

// The layout flattened into one design for printing (CEmbConvert over the placed designs in
// sewing order); null when there is nothing that could be flattened.
std::shared_ptr<const CEmbData> FlattenForPrint(const CEmbCtrl& layout);
