#pragma once

#include <functional>
#include <memory>
#include <string>

class CEmbCtrl;
class CEmbData;
class CRecordList;
class ILayoutDocument;

// What the layout printing needs of the document it prints: its placed designs, its title
// for the header line, and the one edit printing makes, moving every design back inside the
// hoop. The print job holds it for as long as it runs (the print preview included).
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

// A printable layout over the layout document and its undo history: moving the designs into
// the hoop pushes the move record (102) and marks the document modified, and only then calls
// `changed` (where the owner refreshes its views).
class CDocumentPrintSource : public IPrintableLayout {
public:
    CDocumentPrintSource(ILayoutDocument& document, CRecordList& undo, std::function<std::u16string()> title,
                         std::function<void()> changed = {});

    CEmbCtrl& GetPrintLayout() override;
    std::u16string GetPrintTitle() const override;
    bool FitAllIntoHoop() override;

private:
    ILayoutDocument& m_document;
    CRecordList& m_undo;
    std::function<std::u16string()> m_title;
    std::function<void()> m_changed;
};
